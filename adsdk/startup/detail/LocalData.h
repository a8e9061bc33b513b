// The app's read-only data files of the start-up and consent screens: their names (prefixed by
// the stored "GameId") and paths, whole-file reads through the engine's data reader (a packed
// archive included), deciphering of the texts and the picture load that puts a file on a screen
// image.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/platform/WebRequest.h"

namespace ZelAdSdk::detail {

// Local data files are the app's own; anything larger than this is not one of them.
inline constexpr std::size_t kMaxLocalFileBytes = 8u << 20;

// Data folder path + "/" + "GameId" + name.
std::string LocalDataPath(const std::string& name);
// A read of that data file that a routine awaits; it is answered on the next frame.
std::shared_ptr<engine::WebRequest> ReadLocalDataLater(const std::string& path);
// The whole file, or nothing when it cannot be read or is too large.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The plain text of an enciphered local text; nothing (and a log line) when it does not decipher.
std::optional<std::string> DecipherLocalText(const std::string& body, const std::string& what);

// Reads the picture at data path `path` into a texture and, when `target` has an image component,
// enables it with a sprite of the whole texture (pivot at the centre, 128 pixels per unit).
// Logs "filenotfound" + the error when the file cannot be read. `then` hears whether it worked.
engine::Routine LoadPicture(std::string path, engine::Ref<engine::GameObject> target, std::function<void(bool)> then);

}  // namespace ZelAdSdk::detail
