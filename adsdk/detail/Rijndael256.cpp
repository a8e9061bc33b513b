// Table-driven Rijndael-256/256. A state column is a 32-bit word with row 0 in the top byte;
// each round table folds SubBytes and MixColumns (or their inverses) for one row.
#include "adsdk/detail/Rijndael256.h"

#include <cassert>
#include <cstring>

namespace ZelAdSdk::detail {
namespace {

constexpr std::uint8_t xtime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

constexpr std::uint8_t gfMultiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1, a = xtime(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

// Every non-zero x has x^255 = 1 in GF(2^8), so x^254 is its inverse (and 0 maps to 0).
constexpr std::uint8_t gfInverse(std::uint8_t x) {
    std::uint8_t result = 1;
    for (int bit = 7; bit >= 0; --bit) {
        result = gfMultiply(result, result);
        if ((254 >> bit) & 1) result = gfMultiply(result, x);
    }
    return x == 0 ? 0 : result;
}

constexpr std::uint8_t rotateLeft8(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr std::uint32_t rotateRight32(std::uint32_t x, int n) { return n == 0 ? x : (x >> n) | (x << (32 - n)); }

constexpr std::uint32_t packColumn(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3) {
    return (std::uint32_t{r0} << 24) | (std::uint32_t{r1} << 16) | (std::uint32_t{r2} << 8) | r3;
}

struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverseSbox{};
    // encrypt[r][x]: what byte x in row r adds to its column after SubBytes and MixColumns.
    std::array<std::array<std::uint32_t, 256>, 4> encrypt{};
    std::array<std::array<std::uint32_t, 256>, 4> decrypt{};
};

constexpr Tables makeTables() {
    Tables t;
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t inv = gfInverse(static_cast<std::uint8_t>(x));
        const auto s = static_cast<std::uint8_t>(inv ^ rotateLeft8(inv, 1) ^ rotateLeft8(inv, 2) ^ rotateLeft8(inv, 3) ^
                                                 rotateLeft8(inv, 4) ^ 0x63);
        t.sbox[x] = s;
        t.inverseSbox[s] = static_cast<std::uint8_t>(x);
    }
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t s = t.sbox[x];
        const std::uint8_t si = t.inverseSbox[x];
        const std::uint32_t e = packColumn(gfMultiply(s, 2), s, s, gfMultiply(s, 3));
        const std::uint32_t d =
            packColumn(gfMultiply(si, 14), gfMultiply(si, 9), gfMultiply(si, 13), gfMultiply(si, 11));
        for (int row = 0; row < 4; ++row) {
            t.encrypt[row][x] = rotateRight32(e, 8 * row);
            t.decrypt[row][x] = rotateRight32(d, 8 * row);
        }
    }
    return t;
}

constexpr Tables kTables = makeTables();

// ShiftRows for a 256-bit block moves rows 1, 2, 3 left by 1, 3 and 4 columns.
constexpr std::array<int, 4> kShift = {0, 1, 3, 4};

constexpr std::uint8_t byteOf(std::uint32_t column, int row) {
    return static_cast<std::uint8_t>(column >> (24 - 8 * row));
}

using State = std::array<std::uint32_t, 8>;

State load(std::span<const std::uint8_t, 32> in) {
    State s;
    for (std::size_t c = 0; c < s.size(); ++c) {
        s[c] = packColumn(in[4 * c], in[4 * c + 1], in[4 * c + 2], in[4 * c + 3]);
    }
    return s;
}

void store(const State& s, std::span<std::uint8_t, 32> out) {
    for (std::size_t c = 0; c < s.size(); ++c) {
        for (int row = 0; row < 4; ++row) out[4 * c + row] = byteOf(s[c], row);
    }
}

// One full round; `direction` is +1 for ShiftRows and -1 for InvShiftRows.
template <int direction>
State round(const State& s, const std::array<std::array<std::uint32_t, 256>, 4>& table,
            const std::array<std::uint32_t, 8>& key) {
    State out;
    for (int c = 0; c < 8; ++c) {
        std::uint32_t column = key[c];
        for (int row = 0; row < 4; ++row) {
            column ^= table[row][byteOf(s[(c + direction * kShift[row] + 8) % 8], row)];
        }
        out[c] = column;
    }
    return out;
}

template <int direction>
State lastRound(const State& s, const std::array<std::uint8_t, 256>& sbox, const std::array<std::uint32_t, 8>& key) {
    State out;
    for (int c = 0; c < 8; ++c) {
        std::array<std::uint8_t, 4> b{};
        for (int row = 0; row < 4; ++row) b[row] = sbox[byteOf(s[(c + direction * kShift[row] + 8) % 8], row)];
        out[c] = packColumn(b[0], b[1], b[2], b[3]) ^ key[c];
    }
    return out;
}

std::uint32_t subWord(std::uint32_t w) {
    return packColumn(kTables.sbox[byteOf(w, 0)], kTables.sbox[byteOf(w, 1)], kTables.sbox[byteOf(w, 2)],
                      kTables.sbox[byteOf(w, 3)]);
}

// The decrypt tables apply the inverse S-box first, so feeding them S-box outputs leaves InvMixColumns alone.
std::uint32_t inverseMixColumn(std::uint32_t w) {
    std::uint32_t out = 0;
    for (int row = 0; row < 4; ++row) out ^= kTables.decrypt[row][kTables.sbox[byteOf(w, row)]];
    return out;
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeySize> key) {
    constexpr int kKeyWords = 8;
    std::array<std::uint32_t, kColumns*(kRounds + 1)> words{};
    for (int i = 0; i < kKeyWords; ++i)
        words[i] = packColumn(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
    std::uint8_t roundConstant = 1;
    for (std::size_t i = kKeyWords; i < words.size(); ++i) {
        std::uint32_t temp = words[i - 1];
        if (i % kKeyWords == 0) {
            temp = subWord(rotateRight32(temp, 24)) ^ (std::uint32_t{roundConstant} << 24);
            roundConstant = xtime(roundConstant);
        } else if (i % kKeyWords == 4) {
            temp = subWord(temp);
        }
        words[i] = words[i - kKeyWords] ^ temp;
    }
    for (int r = 0; r <= kRounds; ++r) {
        for (int c = 0; c < kColumns; ++c) encryptKeys[r][c] = words[r * kColumns + c];
    }
    for (int r = 0; r <= kRounds; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const std::uint32_t w = encryptKeys[kRounds - r][c];
            decryptKeys[r][c] = (r == 0 || r == kRounds) ? w : inverseMixColumn(w);
        }
    }
}

void Rijndael256::encryptBlock(ConstBlock in, Block out) const {
    State s = load(in);
    for (int c = 0; c < kColumns; ++c) s[c] ^= encryptKeys[0][c];
    for (int r = 1; r < kRounds; ++r) s = round<+1>(s, kTables.encrypt, encryptKeys[r]);
    store(lastRound<+1>(s, kTables.sbox, encryptKeys[kRounds]), out);
}

void Rijndael256::decryptBlock(ConstBlock in, Block out) const {
    State s = load(in);
    for (int c = 0; c < kColumns; ++c) s[c] ^= decryptKeys[0][c];
    for (int r = 1; r < kRounds; ++r) s = round<-1>(s, kTables.decrypt, decryptKeys[r]);
    store(lastRound<-1>(s, kTables.inverseSbox, decryptKeys[kRounds]), out);
}

void Rijndael256::encryptCbc(ConstBlock iv, std::span<std::uint8_t> data) const {
    assert(data.size() % kBlockSize == 0);
    std::array<std::uint8_t, kBlockSize> chain;
    std::memcpy(chain.data(), iv.data(), kBlockSize);
    for (std::size_t offset = 0; offset + kBlockSize <= data.size(); offset += kBlockSize) {
        const Block block = data.subspan(offset).first<kBlockSize>();
        for (std::size_t i = 0; i < kBlockSize; ++i) chain[i] ^= block[i];
        encryptBlock(chain, block);
        std::memcpy(chain.data(), block.data(), kBlockSize);
    }
}

void Rijndael256::decryptCbc(ConstBlock iv, std::span<std::uint8_t> data) const {
    assert(data.size() % kBlockSize == 0);
    std::array<std::uint8_t, kBlockSize> previous;
    std::array<std::uint8_t, kBlockSize> current;
    std::memcpy(previous.data(), iv.data(), kBlockSize);
    for (std::size_t offset = 0; offset + kBlockSize <= data.size(); offset += kBlockSize) {
        const Block block = data.subspan(offset).first<kBlockSize>();
        std::memcpy(current.data(), block.data(), kBlockSize);
        decryptBlock(current, block);
        for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= previous[i];
        previous = current;
    }
}

}  // namespace ZelAdSdk::detail
