// Rijndael with a 256-bit block and a 256-bit key (14 rounds), and CBC over whole blocks.
// AES only fixes a 128-bit block, so no maintained library offers this variant; the document
// cipher needs it. Two codes run the rounds with the same results: the CPU's AES round
// instructions where it has them (checked at run time), and lookup tables everywhere else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ZelAdSdk::detail {

class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    using Block = std::span<std::uint8_t, kBlockSize>;
    using ConstBlock = std::span<const std::uint8_t, kBlockSize>;

    enum class RoundCode { Tables, AesInstructions };
    // True when this CPU has the AES round instructions (and the byte shuffles they need here).
    static bool aesInstructionsAvailable();

    // Runs on the fastest code this CPU has.
    explicit Rijndael256(std::span<const std::uint8_t, kKeySize> key);
    // Runs on the code asked for; AesInstructions falls back to the tables without them.
    Rijndael256(std::span<const std::uint8_t, kKeySize> key, RoundCode code);
    RoundCode roundCode() const { return code_; }

    // `in` and `out` may be the same block.
    void encryptBlock(ConstBlock in, Block out) const;
    void decryptBlock(ConstBlock in, Block out) const;

    // Both work in place; data.size() must be a multiple of kBlockSize.
    void encryptCbc(ConstBlock iv, std::span<std::uint8_t> data) const;
    void decryptCbc(ConstBlock iv, std::span<std::uint8_t> data) const;

private:
    static constexpr int kRounds = 14;
    static constexpr int kColumns = 8;
    using RoundKey = std::array<std::uint32_t, kColumns>;

    RoundCode code_ = RoundCode::Tables;
    std::array<RoundKey, kRounds + 1> encryptKeys{};
    // Keys of the equivalent inverse cipher: reversed order, inner ones passed through InvMixColumns.
    std::array<RoundKey, kRounds + 1> decryptKeys{};
    // The same keys as bytes in block order, as the AES instructions take them.
    alignas(16) std::array<std::array<std::uint8_t, kBlockSize>, kRounds + 1> encryptKeyBytes{};
    alignas(16) std::array<std::array<std::uint8_t, kBlockSize>, kRounds + 1> decryptKeyBytes{};
};

}  // namespace ZelAdSdk::detail
