// The certificate authorities https requests trust, as a phone needs them: the bundle packed with
// the read-only data ("cacert.pem") is copied to the persistent folder whenever the packed one
// differs from the copy (an app update brings a new one), and libcurl is given the copy's path.
#pragma once

#include <string>

namespace engine {

struct CaBundle {
    static constexpr const char* kFileName = "cacert.pem";
    // A bundle of a few hundred certificates is about 200 KiB; anything near this is not one.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // Copies "<dataPath>/cacert.pem" to "<persistentDataPath>/cacert.pem" when they differ and
    // points WebRequest::caBundlePath at the copy. Empty on success, else why not; without a
    // packed bundle https requests keep the system's authorities.
    static std::string Install();
};

}  // namespace engine
