#include "tools/adconfig/TextFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace adconfig {

TextFile::ReadResult TextFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, path + ": " + std::strerror(errno)};
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return {{}, path + ": read error"};
    return {content.str(), {}};
}

std::string TextFile::WriteAtomically(const std::string& path, const std::string& content) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::string tempName = target.filename().string();
    tempName.insert(0, 1, '.').append(".part");
    const fs::path temp = target.parent_path() / tempName;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return temp.string() + ": " + std::strerror(errno);
        out << content;
        out.flush();
        if (!out) return temp.string() + ": write error";
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return path + ": " + ec.message();
    }
    return {};
}

}  // namespace adconfig
