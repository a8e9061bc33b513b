// libzip checks an entry's CRC once the entry has been read to its end, so every read here goes
// one byte past the stated size: a damaged entry fails there instead of passing as whole.
#include "engine/core/platform/detail/ZipArchive.h"

#include <zip.h>

#include <utility>

namespace engine::detail {

namespace {

zip_t* asZip(void* z) { return static_cast<zip_t*>(z); }

// zip_open fails without giving a handle, so the bare code is wrapped in an error object of its
// own. The text is copied into a std::string before zip_error_fini, because the object owns the
// characters.
std::string openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& path, std::string& error) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        error = path + " is no readable zip archive: " + openError(code);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<ZipArchive>(new ZipArchive(zip, path));
}

// zip_discard closes the archive without writing anything back.
ZipArchive::~ZipArchive() { zip_discard(asZip(zip_)); }

bool ZipArchive::Contains(const std::string& entry) {
    std::lock_guard lock(mutex_);
    return zip_name_locate(asZip(zip_), entry.c_str(), 0) >= 0;
}

// Takes the lock that readLocked expects its caller to hold; std::mutex is not recursive, so
// readLocked must not lock again.
DataFile ZipArchive::Read(const std::string& entry, std::size_t maxBytes) {
    std::lock_guard lock(mutex_);
    const zip_int64_t index = zip_name_locate(asZip(zip_), entry.c_str(), 0);
    if (index < 0) return {{}, "no such file in " + path_ + ": " + entry};
    return readLocked(index, entry, maxBytes);
}

DataFile ZipArchive::readLocked(long long index, const std::string& entry, std::size_t maxBytes) {
    zip_t* zip = asZip(zip_);
    const auto at = static_cast<zip_uint64_t>(index);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The valid bits tell which fields libzip filled in; without ZIP_STAT_SIZE the size below
    // would mean nothing.
    if (zip_stat_index(zip, at, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return {{}, entry + " in " + path_ + " has no size"};
    // Tested before the buffer is allocated, so a huge stated size costs no memory.
    if (stat.size > maxBytes)
        return {{}, entry + " in " + path_ + " is larger than " + std::to_string(maxBytes) + " bytes"};
    zip_file_t* file = zip_fopen_index(zip, at, 0);
    if (!file) return {{}, entry + " in " + path_ + " cannot be opened: " + zip_strerror(zip)};
    DataFile out;
    // A 10-byte entry gets 11 bytes of room: after ten bytes the loop asks once more, and that
    // call returns 0 or the checksum error.
    out.bytes.resize(static_cast<std::size_t>(stat.size) + 1);
    std::size_t got = 0;
    while (got < out.bytes.size()) {
        const zip_int64_t n = zip_fread(file, out.bytes.data() + got, out.bytes.size() - got);
        if (n < 0) {
            // The message belongs to the open entry, so it is copied before zip_fclose frees it.
            out.error = entry + " in " + path_ + " is damaged: " + zip_error_strerror(zip_file_get_error(file));
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    zip_fclose(file);
    // Catches both directions: an entry stated as 10 bytes fails with 9 read and also with 11.
    if (out.error.empty() && got != stat.size)
        out.error = entry + " in " + path_ + " does not hold its stated " + std::to_string(stat.size) + " bytes";
    if (!out.error.empty()) {
        out.bytes.clear();
        return out;
    }
    out.bytes.resize(got);
    return out;
}

// Holds the lock for the whole walk, so other readers wait until it ends. An entry larger than
// maxBytes is reported too. Going by index also reaches entries that share a name.
std::optional<std::string> ZipArchive::FirstDamagedEntry(std::size_t maxBytes) {
    std::lock_guard lock(mutex_);
    zip_t* zip = asZip(zip_);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        if (!name) return "entry " + std::to_string(i) + " of " + path_ + " has no name";
        const std::string entry = name;
        if (!entry.empty() && entry.back() == '/') continue;  // a folder
        DataFile file = readLocked(i, entry, maxBytes);
        if (!file.ok()) return file.error;
    }
    return std::nullopt;
}

}  // namespace engine::detail
