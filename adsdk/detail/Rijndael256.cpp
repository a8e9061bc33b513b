// Rijndael-256/256 two ways. Tables: a state column is a 32-bit word with row 0 in the top byte,
// each round table folds SubBytes and MixColumns (or their inverses) for one row, and the eight
// columns stay in local variables through fully unrolled rounds. AES instructions: the block is
// two 128-bit halves; a byte blend and shuffle before each AES round turns its 4-column
// ShiftRows into the 8-column one (rows shifted by 1, 3 and 4), the rest of the round being
// column- or byte-wise.
#include "adsdk/detail/Rijndael256.h"

#include <cassert>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Says only that the AES code can be built. Whether it runs is decided on the machine by
// aesInstructionsAvailable, since each of those functions enables the instructions for itself
// through a target attribute.
#define RINGSIDE_AES_X86 1
#endif

namespace ZelAdSdk::detail {
namespace {

// Doubles x in GF(2^8) with the AES polynomial: when bit 7 falls out, 0x1b is folded back in. 0x57
// gives 0xae, and 0xae gives 0x5c ^ 0x1b = 0x47.
constexpr std::uint8_t xtime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Shift-and-add with XOR as the addition: each set bit of b adds the matching doubling of a. 0x57
// times 3 is 0x57 ^ 0xae = 0xf9.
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
    // Square-and-multiply from the top bit down. 254 is 11111110 in binary, so seven steps square
    // and multiply, and the last one only squares.
    for (int bit = 7; bit >= 0; --bit) {
        result = gfMultiply(result, result);
        if ((254 >> bit) & 1) result = gfMultiply(result, x);
    }
    return x == 0 ? 0 : result;
}

constexpr std::uint8_t rotateLeft8(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// The case n = 0 is real, as row 0 of the tables uses it; without the test the left shift would be
// by 32, which is undefined for a 32-bit word.
constexpr std::uint32_t rotateRight32(std::uint32_t x, int n) { return n == 0 ? x : (x >> n) | (x << (32 - n)); }

constexpr std::uint32_t packColumn(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3) {
    return (std::uint32_t{r0} << 24) | (std::uint32_t{r1} << 16) | (std::uint32_t{r2} << 8) | r3;
}

struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverseSbox{};
    // encrypt[r][x]: what byte x in row r adds to its column after SubBytes and MixColumns.
    std::array<std::array<std::uint32_t, 256>, 4> encrypt{};
    // decrypt[r][x]: the same for decryption, what byte x in row r adds after the inverse S-box
    // and InvMixColumns.
    std::array<std::array<std::uint32_t, 256>, 4> decrypt{};
};

constexpr Tables makeTables() {
    Tables t;
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t inv = gfInverse(static_cast<std::uint8_t>(x));
        // The S-box is the field inverse followed by an XOR of its rotations and a constant. For x
        // = 0 the inverse is 0 and the result 0x63; for x = 1 it is 0x1f ^ 0x63 = 0x7c.
        const auto s = static_cast<std::uint8_t>(inv ^ rotateLeft8(inv, 1) ^ rotateLeft8(inv, 2) ^ rotateLeft8(inv, 3) ^
                                                 rotateLeft8(inv, 4) ^ 0x63);
        t.sbox[x] = s;
        t.inverseSbox[s] = static_cast<std::uint8_t>(x);
    }
    // A second loop is needed because the first fills inverseSbox at position s, not x; it is
    // complete only once all 256 values have passed.
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t s = t.sbox[x];
        const std::uint8_t si = t.inverseSbox[x];
        // The MixColumns factors for a byte in row 0 are 2, 1, 1, 3. Other rows use the same
        // column turned down by one byte per row, so one word serves all four tables: x = 0 gives
        // 0xc66363a5 for row 0 and 0xa5c66363 for row 1.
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

// Evaluated at compile time, so the tables are ready before any code runs and can be read from
// several threads.
constexpr Tables kTables = makeTables();

constexpr std::uint8_t byteOf(std::uint32_t column, int row) {
    return static_cast<std::uint8_t>(column >> (24 - 8 * row));
}

// ---- tables ----

std::uint32_t loadColumn(const std::uint8_t* p) { return packColumn(p[0], p[1], p[2], p[3]); }

// Writes row 0 first whatever the byte order of the machine, and needs no alignment. It must stay
// the exact reverse of loadColumn.
void storeColumn(std::uint32_t w, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(w >> 24);
    p[1] = static_cast<std::uint8_t>(w >> 16);
    p[2] = static_cast<std::uint8_t>(w >> 8);
    p[3] = static_cast<std::uint8_t>(w);
}

constexpr const std::uint32_t* E0 = kTables.encrypt[0].data();
constexpr const std::uint32_t* E1 = kTables.encrypt[1].data();
constexpr const std::uint32_t* E2 = kTables.encrypt[2].data();
constexpr const std::uint32_t* E3 = kTables.encrypt[3].data();
constexpr const std::uint32_t* D0 = kTables.decrypt[0].data();
constexpr const std::uint32_t* D1 = kTables.decrypt[1].data();
constexpr const std::uint32_t* D2 = kTables.decrypt[2].data();
constexpr const std::uint32_t* D3 = kTables.decrypt[3].data();

// Output column c of a round reads row r from column c + shift: ShiftRows moves rows 1, 2, 3 left
// by 1, 3, 4 columns (InvShiftRows right by as many, i.e. left by 7, 5, 4).
#define RJ_COLUMN(T0, T1, T2, T3, in, c, c1, c2, c3, k) \
    (T0[in[c] >> 24] ^ T1[(in[c1] >> 16) & 0xff] ^ T2[(in[c2] >> 8) & 0xff] ^ T3[in[c3] & 0xff] ^ (k)[c])

// The arrays out and in must differ, because each output column reads four input columns. Indices
// wrap at 8: column 5 takes its rows from columns 5, 6, 0 (5 + 3) and 1 (5 + 4). The macro expands
// to eight statements, so it cannot be the unbraced body of an if or a loop.
#define RJ_ENCRYPT_ROUND(out, in, k)                       \
    out[0] = RJ_COLUMN(E0, E1, E2, E3, in, 0, 1, 3, 4, k); \
    out[1] = RJ_COLUMN(E0, E1, E2, E3, in, 1, 2, 4, 5, k); \
    out[2] = RJ_COLUMN(E0, E1, E2, E3, in, 2, 3, 5, 6, k); \
    out[3] = RJ_COLUMN(E0, E1, E2, E3, in, 3, 4, 6, 7, k); \
    out[4] = RJ_COLUMN(E0, E1, E2, E3, in, 4, 5, 7, 0, k); \
    out[5] = RJ_COLUMN(E0, E1, E2, E3, in, 5, 6, 0, 1, k); \
    out[6] = RJ_COLUMN(E0, E1, E2, E3, in, 6, 7, 1, 2, k); \
    out[7] = RJ_COLUMN(E0, E1, E2, E3, in, 7, 0, 2, 3, k)

// Here the source columns lie to the left, again modulo 8: column 0 takes rows 1, 2 and 3 from
// columns 7, 5 and 4.
#define RJ_DECRYPT_ROUND(out, in, k)                       \
    out[0] = RJ_COLUMN(D0, D1, D2, D3, in, 0, 7, 5, 4, k); \
    out[1] = RJ_COLUMN(D0, D1, D2, D3, in, 1, 0, 6, 5, k); \
    out[2] = RJ_COLUMN(D0, D1, D2, D3, in, 2, 1, 7, 6, k); \
    out[3] = RJ_COLUMN(D0, D1, D2, D3, in, 3, 2, 0, 7, k); \
    out[4] = RJ_COLUMN(D0, D1, D2, D3, in, 4, 3, 1, 0, k); \
    out[5] = RJ_COLUMN(D0, D1, D2, D3, in, 5, 4, 2, 1, k); \
    out[6] = RJ_COLUMN(D0, D1, D2, D3, in, 6, 5, 3, 2, k); \
    out[7] = RJ_COLUMN(D0, D1, D2, D3, in, 7, 6, 4, 3, k)

// The last round has no MixColumns, so it takes bare S-box bytes in place of the round tables. The
// caller chooses the direction through the S-box and the matching column indices.
inline std::uint32_t lastColumn(const std::uint8_t* sbox, const std::uint32_t* in, int c, int c1, int c2, int c3) {
    return packColumn(sbox[in[c] >> 24], sbox[(in[c1] >> 16) & 0xff], sbox[(in[c2] >> 8) & 0xff], sbox[in[c3] & 0xff]);
}

using Words = std::uint32_t[8];
using KeyWords = std::array<std::array<std::uint32_t, 8>, 15>;

// The state lives in two sets of eight locals that the rounds pass between them; every index is
// a constant, so the compiler keeps them in registers.
inline __attribute__((always_inline)) void encryptWords(Words s, const KeyWords& k) {
    std::uint32_t a[8], b[8];
    // The first round key is mixed in before any substitution. From here on s is not read again,
    // so the result can overwrite it.
    for (int c = 0; c < 8; ++c) a[c] = s[c] ^ k[0][c];
    RJ_ENCRYPT_ROUND(b, a, k[1]);
    RJ_ENCRYPT_ROUND(a, b, k[2]);
    RJ_ENCRYPT_ROUND(b, a, k[3]);
    RJ_ENCRYPT_ROUND(a, b, k[4]);
    RJ_ENCRYPT_ROUND(b, a, k[5]);
    RJ_ENCRYPT_ROUND(a, b, k[6]);
    RJ_ENCRYPT_ROUND(b, a, k[7]);
    RJ_ENCRYPT_ROUND(a, b, k[8]);
    RJ_ENCRYPT_ROUND(b, a, k[9]);
    RJ_ENCRYPT_ROUND(a, b, k[10]);
    RJ_ENCRYPT_ROUND(b, a, k[11]);
    RJ_ENCRYPT_ROUND(a, b, k[12]);
    RJ_ENCRYPT_ROUND(b, a, k[13]);
    // Thirteen table rounds starting from a end in b, which is why the last round reads b. Adding
    // or removing a single round would leave the state in the other array.
    const std::uint8_t* sb = kTables.sbox.data();
    const auto& last = k[14];
    s[0] = lastColumn(sb, b, 0, 1, 3, 4) ^ last[0];
    s[1] = lastColumn(sb, b, 1, 2, 4, 5) ^ last[1];
    s[2] = lastColumn(sb, b, 2, 3, 5, 6) ^ last[2];
    s[3] = lastColumn(sb, b, 3, 4, 6, 7) ^ last[3];
    s[4] = lastColumn(sb, b, 4, 5, 7, 0) ^ last[4];
    s[5] = lastColumn(sb, b, 5, 6, 0, 1) ^ last[5];
    s[6] = lastColumn(sb, b, 6, 7, 1, 2) ^ last[6];
    s[7] = lastColumn(sb, b, 7, 0, 2, 3) ^ last[7];
}

// Has the same shape as encryption only because the key schedule is prepared for it: keys in
// reverse order, the inner ones passed through InvMixColumns. Giving it the encryption keys would
// produce wrong text without any error.
inline __attribute__((always_inline)) void decryptWords(Words s, const KeyWords& k) {
    std::uint32_t a[8], b[8];
    for (int c = 0; c < 8; ++c) a[c] = s[c] ^ k[0][c];
    RJ_DECRYPT_ROUND(b, a, k[1]);
    RJ_DECRYPT_ROUND(a, b, k[2]);
    RJ_DECRYPT_ROUND(b, a, k[3]);
    RJ_DECRYPT_ROUND(a, b, k[4]);
    RJ_DECRYPT_ROUND(b, a, k[5]);
    RJ_DECRYPT_ROUND(a, b, k[6]);
    RJ_DECRYPT_ROUND(b, a, k[7]);
    RJ_DECRYPT_ROUND(a, b, k[8]);
    RJ_DECRYPT_ROUND(b, a, k[9]);
    RJ_DECRYPT_ROUND(a, b, k[10]);
    RJ_DECRYPT_ROUND(b, a, k[11]);
    RJ_DECRYPT_ROUND(a, b, k[12]);
    RJ_DECRYPT_ROUND(b, a, k[13]);
    // The final round undoes the plain S-box, so it needs the inverse table and the rightward
    // column shifts of the decrypt rounds.
    const std::uint8_t* sb = kTables.inverseSbox.data();
    const auto& last = k[14];
    s[0] = lastColumn(sb, b, 0, 7, 5, 4) ^ last[0];
    s[1] = lastColumn(sb, b, 1, 0, 6, 5) ^ last[1];
    s[2] = lastColumn(sb, b, 2, 1, 7, 6) ^ last[2];
    s[3] = lastColumn(sb, b, 3, 2, 0, 7) ^ last[3];
    s[4] = lastColumn(sb, b, 4, 3, 1, 0) ^ last[4];
    s[5] = lastColumn(sb, b, 5, 4, 2, 1) ^ last[5];
    s[6] = lastColumn(sb, b, 6, 5, 3, 2) ^ last[6];
    s[7] = lastColumn(sb, b, 7, 6, 4, 3) ^ last[7];
}

#undef RJ_ENCRYPT_ROUND
#undef RJ_DECRYPT_ROUND
#undef RJ_COLUMN

// CBC encryption in place. A tail shorter than 32 bytes is left as it was, so padding has to be
// added beforehand.
void tableEncryptCbc(const KeyWords& k, const std::uint8_t* iv, std::uint8_t* data, std::size_t size) {
    std::uint32_t chain[8];
    for (int c = 0; c < 8; ++c) chain[c] = loadColumn(iv + 4 * c);
    for (std::size_t offset = 0; offset + 32 <= size; offset += 32) {
        std::uint8_t* block = data + offset;
        // chain holds the vector at first and the previous cipher block afterwards. The XOR makes
        // it the cipher input, and encryptWords turns it into the next link, so blocks must be
        // handled in order.
        for (int c = 0; c < 8; ++c) chain[c] ^= loadColumn(block + 4 * c);
        encryptWords(chain, k);
        for (int c = 0; c < 8; ++c) storeColumn(chain[c], block + 4 * c);
    }
}

void tableDecryptCbc(const KeyWords& k, const std::uint8_t* iv, std::uint8_t* data, std::size_t size) {
    std::uint32_t previous[8];
    for (int c = 0; c < 8; ++c) previous[c] = loadColumn(iv + 4 * c);
    for (std::size_t offset = 0; offset + 32 <= size; offset += 32) {
        std::uint8_t* block = data + offset;
        std::uint32_t cipher[8], s[8];
        // The cipher block is kept aside because the plain text overwrites it in data, while the
        // next block still needs it for its XOR.
        for (int c = 0; c < 8; ++c) s[c] = cipher[c] = loadColumn(block + 4 * c);
        decryptWords(s, k);
        for (int c = 0; c < 8; ++c) {
            storeColumn(s[c] ^ previous[c], block + 4 * c);
            previous[c] = cipher[c];
        }
    }
}

// ---- AES instructions ----

#ifdef RINGSIDE_AES_X86
using KeyBytes = std::array<std::array<std::uint8_t, 32>, 15>;

// Before an AES round on the halves (x, y) of the block, each half takes from the other the bytes
// whose row the wider ShiftRows moves across the middle (blend), then the bytes are put where
// the AES ShiftRows picks them up to give the 8-column shift (shuffle). The blend masks mark the
// bytes taken from the other half; decryption is the mirror image for InvShiftRows.
#define RJ_AES_TARGET __attribute__((target("aes,sse4.1")))

// In mask, a byte with its top bit set is taken from the other half; order[i] names the blended
// byte that goes to position i. Bytes run column by column, four rows each.
struct AesShuffles {
    __m128i mask, order;
};

RJ_AES_TARGET AesShuffles encryptShuffles() {
    // Example for column 0 of the first half: row 2 must come from column 3, so byte 14 is moved
    // to position 10, where the AES ShiftRows fetches row 2. Row 3 must come from column 4, so
    // byte 3 is taken from the other half and moved to position 15.
    return {_mm_setr_epi8(0, -1, -1, -1, 0, 0, -1, -1, 0, 0, -1, -1, 0, 0, 0, -1),
            _mm_setr_epi8(0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3)};
}

RJ_AES_TARGET AesShuffles decryptShuffles() {
    // Example for column 0 of the first half: row 1 comes from column 7, which is byte 13 of the
    // other half, and stays at position 13, where InvShiftRows fetches it. Row 2 comes from column
    // 5, byte 6 of the other half, moved to position 10.
    return {_mm_setr_epi8(0, 0, 0, -1, 0, 0, -1, -1, 0, 0, -1, -1, 0, -1, -1, -1),
            _mm_setr_epi8(0, 1, 14, 15, 4, 5, 2, 3, 8, 9, 6, 7, 12, 13, 10, 11)};
}

RJ_AES_TARGET inline __m128i key(const KeyBytes& k, int round, int half) {
    // An aligned load: the key arrays must start on a 16-byte boundary or the instruction faults.
    // Entries of 32 bytes keep every later half aligned as well.
    return _mm_load_si128(reinterpret_cast<const __m128i*>(k[static_cast<std::size_t>(round)].data() + 16 * half));
}

RJ_AES_TARGET inline void aesEncrypt(__m128i& x, __m128i& y, const KeyBytes& k, const AesShuffles& sh) {
    x = _mm_xor_si128(x, key(k, 0, 0));
    y = _mm_xor_si128(y, key(k, 0, 1));
#pragma GCC unroll 16
    for (int r = 1; r < 14; ++r) {
        // Both halves are prepared from the old x and y before either is replaced; updating x
        // first would feed new bytes into the second half.
        __m128i a = _mm_shuffle_epi8(_mm_blendv_epi8(x, y, sh.mask), sh.order);
        __m128i b = _mm_shuffle_epi8(_mm_blendv_epi8(y, x, sh.mask), sh.order);
        // One instruction does ShiftRows, SubBytes, MixColumns and the key XOR for four columns.
        x = _mm_aesenc_si128(a, key(k, r, 0));
        y = _mm_aesenc_si128(b, key(k, r, 1));
    }
    __m128i a = _mm_shuffle_epi8(_mm_blendv_epi8(x, y, sh.mask), sh.order);
    __m128i b = _mm_shuffle_epi8(_mm_blendv_epi8(y, x, sh.mask), sh.order);
    // The "last" form leaves out MixColumns, as the final round requires.
    x = _mm_aesenclast_si128(a, key(k, 14, 0));
    y = _mm_aesenclast_si128(b, key(k, 14, 1));
}

RJ_AES_TARGET inline void aesDecrypt(__m128i& x, __m128i& y, const KeyBytes& k, const AesShuffles& sh) {
    x = _mm_xor_si128(x, key(k, 0, 0));
    y = _mm_xor_si128(y, key(k, 0, 1));
#pragma GCC unroll 16
    for (int r = 1; r < 14; ++r) {
        __m128i a = _mm_shuffle_epi8(_mm_blendv_epi8(x, y, sh.mask), sh.order);
        __m128i b = _mm_shuffle_epi8(_mm_blendv_epi8(y, x, sh.mask), sh.order);
        // This instruction applies InvMixColumns before the key XOR, so the inner round keys must
        // already have gone through InvMixColumns, just as for the table code.
        x = _mm_aesdec_si128(a, key(k, r, 0));
        y = _mm_aesdec_si128(b, key(k, r, 1));
    }
    __m128i a = _mm_shuffle_epi8(_mm_blendv_epi8(x, y, sh.mask), sh.order);
    __m128i b = _mm_shuffle_epi8(_mm_blendv_epi8(y, x, sh.mask), sh.order);
    x = _mm_aesdeclast_si128(a, key(k, 14, 0));
    y = _mm_aesdeclast_si128(b, key(k, 14, 1));
}

RJ_AES_TARGET void aesEncryptCbc(const KeyBytes& k, const std::uint8_t* iv, std::uint8_t* data, std::size_t size) {
    const AesShuffles sh = encryptShuffles();
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv + 16));
    for (std::size_t offset = 0; offset + 32 <= size; offset += 32) {
        auto* block = reinterpret_cast<__m128i*>(data + offset);
        // x and y carry the previous cipher block, or the vector at the start. Each block waits
        // for the one before it, so encryption cannot be paired as decryption is.
        x = _mm_xor_si128(x, _mm_loadu_si128(block));
        y = _mm_xor_si128(y, _mm_loadu_si128(block + 1));
        aesEncrypt(x, y, k, sh);
        _mm_storeu_si128(block, x);
        _mm_storeu_si128(block + 1, y);
    }
}

// Blocks of CBC decryption do not depend on each other: two at a time keep the AES unit busy.
RJ_AES_TARGET void aesDecryptCbc(const KeyBytes& k, const std::uint8_t* iv, std::uint8_t* data, std::size_t size) {
    const AesShuffles sh = decryptShuffles();
    __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv));
    __m128i py = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv + 16));
    std::size_t offset = 0;
    for (; offset + 64 <= size; offset += 64) {
        auto* block = reinterpret_cast<__m128i*>(data + offset);
        // All 64 cipher bytes are loaded before anything is stored. The second block needs c0 and
        // c1 for its XOR after the first plain block has overwritten them in memory.
        const __m128i c0 = _mm_loadu_si128(block), c1 = _mm_loadu_si128(block + 1);
        const __m128i c2 = _mm_loadu_si128(block + 2), c3 = _mm_loadu_si128(block + 3);
        __m128i x0 = c0, y0 = c1, x1 = c2, y1 = c3;
        x0 = _mm_xor_si128(x0, key(k, 0, 0));
        y0 = _mm_xor_si128(y0, key(k, 0, 1));
        x1 = _mm_xor_si128(x1, key(k, 0, 0));
        y1 = _mm_xor_si128(y1, key(k, 0, 1));
#pragma GCC unroll 16
        for (int r = 1; r < 14; ++r) {
            // Both blocks use the same round keys, so each key is loaded once for the pair.
            const __m128i k0 = key(k, r, 0), k1 = key(k, r, 1);
            __m128i a0 = _mm_shuffle_epi8(_mm_blendv_epi8(x0, y0, sh.mask), sh.order);
            __m128i b0 = _mm_shuffle_epi8(_mm_blendv_epi8(y0, x0, sh.mask), sh.order);
            __m128i a1 = _mm_shuffle_epi8(_mm_blendv_epi8(x1, y1, sh.mask), sh.order);
            __m128i b1 = _mm_shuffle_epi8(_mm_blendv_epi8(y1, x1, sh.mask), sh.order);
            x0 = _mm_aesdec_si128(a0, k0);
            y0 = _mm_aesdec_si128(b0, k1);
            x1 = _mm_aesdec_si128(a1, k0);
            y1 = _mm_aesdec_si128(b1, k1);
        }
        const __m128i k0 = key(k, 14, 0), k1 = key(k, 14, 1);
        __m128i a0 = _mm_shuffle_epi8(_mm_blendv_epi8(x0, y0, sh.mask), sh.order);
        __m128i b0 = _mm_shuffle_epi8(_mm_blendv_epi8(y0, x0, sh.mask), sh.order);
        __m128i a1 = _mm_shuffle_epi8(_mm_blendv_epi8(x1, y1, sh.mask), sh.order);
        __m128i b1 = _mm_shuffle_epi8(_mm_blendv_epi8(y1, x1, sh.mask), sh.order);
        x0 = _mm_aesdeclast_si128(a0, k0);
        y0 = _mm_aesdeclast_si128(b0, k1);
        x1 = _mm_aesdeclast_si128(a1, k0);
        y1 = _mm_aesdeclast_si128(b1, k1);
        // The first block is chained to the cipher block before the pair, the second to the first
        // block's own cipher text.
        _mm_storeu_si128(block, _mm_xor_si128(x0, px));
        _mm_storeu_si128(block + 1, _mm_xor_si128(y0, py));
        _mm_storeu_si128(block + 2, _mm_xor_si128(x1, c0));
        _mm_storeu_si128(block + 3, _mm_xor_si128(y1, c1));
        // The second cipher block of this pair is the link to whatever follows, be it another pair
        // or the single block below.
        px = c2;
        py = c3;
    }
    // Handles the odd block that remains: 96 bytes are one pair and then one pass here. The chain
    // carries over in px and py.
    for (; offset + 32 <= size; offset += 32) {
        auto* block = reinterpret_cast<__m128i*>(data + offset);
        const __m128i cx = _mm_loadu_si128(block), cy = _mm_loadu_si128(block + 1);
        __m128i x = cx, y = cy;
        aesDecrypt(x, y, k, sh);
        _mm_storeu_si128(block, _mm_xor_si128(x, px));
        _mm_storeu_si128(block + 1, _mm_xor_si128(y, py));
        px = cx;
        py = cy;
    }
}

RJ_AES_TARGET void aesBlock(bool encrypt, const KeyBytes& k, const std::uint8_t* in, std::uint8_t* out) {
    // The whole block is read before the first store, so in and out may be the same buffer.
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
    if (encrypt) {
        aesEncrypt(x, y, k, encryptShuffles());
    } else {
        aesDecrypt(x, y, k, decryptShuffles());
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), y);
}
#undef RJ_AES_TARGET
#endif

std::uint32_t subWord(std::uint32_t w) {
    return packColumn(kTables.sbox[byteOf(w, 0)], kTables.sbox[byteOf(w, 1)], kTables.sbox[byteOf(w, 2)],
                      kTables.sbox[byteOf(w, 3)]);
}

// The decrypt tables apply the inverse S-box first, so feeding them S-box outputs leaves InvMixColumns alone.
std::uint32_t inverseMixColumn(std::uint32_t w) {
    std::uint32_t out = 0;
    // S-box and inverse S-box cancel, leaving each byte multiplied by its InvMixColumns factors;
    // XOR over the rows adds up the column.
    for (int row = 0; row < 4; ++row) out ^= kTables.decrypt[row][kTables.sbox[byteOf(w, row)]];
    return out;
}

}  // namespace

bool Rijndael256::aesInstructionsAvailable() {
#ifdef RINGSIDE_AES_X86
    // Asked once and remembered; the initialization of a local static is safe across threads. Both
    // features are required, since the rounds use AES instructions and the blend is SSE4.1.
    static const bool available = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
    return available;
#else
    return false;
#endif
}

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeySize> key)
    : Rijndael256(key, aesInstructionsAvailable() ? RoundCode::AesInstructions : RoundCode::Tables) {}

// A request for AES instructions falls back to the tables when the processor lacks them, so code_
// never selects code that cannot run. Both ways give the same bytes.
Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeySize> key, RoundCode code)
    : code_(code == RoundCode::AesInstructions && !aesInstructionsAvailable() ? RoundCode::Tables : code) {
    constexpr int kKeyWords = 8;
    // One word per column and round key: 8 * 15 = 120. The first eight are the key itself, and
    // each later word is the one eight places back XORed with a changed copy of its predecessor.
    std::array<std::uint32_t, kColumns*(kRounds + 1)> words{};
    for (int i = 0; i < kKeyWords; ++i)
        words[i] = packColumn(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
    std::uint8_t roundConstant = 1;
    for (std::size_t i = kKeyWords; i < words.size(); ++i) {
        std::uint32_t temp = words[i - 1];
        if (i % kKeyWords == 0) {
            // Turning right by 24 bits is turning left by one byte, so bytes (a, b, c, d) become
            // (b, c, d, a) before the S-box. The constant goes into row 0.
            temp = subWord(rotateRight32(temp, 24)) ^ (std::uint32_t{roundConstant} << 24);
            // Fourteen constants are used, for words 8 to 112. They double from 1 to 0x80 and then
            // go on with 0x1b, so plain shifting would not do.
            roundConstant = xtime(roundConstant);
        } else if (i % kKeyWords == 4) {
            // The extra substitution in the middle of each group of eight belongs to the schedule
            // for 256-bit keys; leaving it out changes every later round key.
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
            // Decryption uses the keys from last to first. The outer two stay plain because no
            // InvMixColumns step meets them; the inner ones are transformed so that decrypt rounds
            // can keep the order of encrypt rounds.
            decryptKeys[r][c] = (r == 0 || r == kRounds) ? w : inverseMixColumn(w);
        }
    }
    for (int r = 0; r <= kRounds; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // The same keys as bytes in memory order, the form the AES instructions load. They are
            // filled in whichever round code was chosen, so both forms must be kept in step.
            storeColumn(encryptKeys[r][c], encryptKeyBytes[r].data() + 4 * c);
            storeColumn(decryptKeys[r][c], decryptKeyBytes[r].data() + 4 * c);
        }
    }
}

void Rijndael256::encryptBlock(ConstBlock in, Block out) const {
#ifdef RINGSIDE_AES_X86
    if (code_ == RoundCode::AesInstructions) return aesBlock(true, encryptKeyBytes, in.data(), out.data());
#endif
    std::uint32_t s[8];
    // The input is copied into s before anything is written, so a block can be enciphered in
    // place.
    for (int c = 0; c < 8; ++c) s[c] = loadColumn(in.data() + 4 * c);
    encryptWords(s, encryptKeys);
    for (int c = 0; c < 8; ++c) storeColumn(s[c], out.data() + 4 * c);
}

void Rijndael256::decryptBlock(ConstBlock in, Block out) const {
#ifdef RINGSIDE_AES_X86
    // The decryption schedule is passed here; the flag alone does not select the right keys.
    if (code_ == RoundCode::AesInstructions) return aesBlock(false, decryptKeyBytes, in.data(), out.data());
#endif
    std::uint32_t s[8];
    for (int c = 0; c < 8; ++c) s[c] = loadColumn(in.data() + 4 * c);
    decryptWords(s, decryptKeys);
    for (int c = 0; c < 8; ++c) storeColumn(s[c], out.data() + 4 * c);
}

void Rijndael256::encryptCbc(ConstBlock iv, std::span<std::uint8_t> data) const {
    // Checked in debug builds only. With NDEBUG an incomplete last block is silently left
    // unenciphered; empty data is valid and changes nothing.
    assert(data.size() % kBlockSize == 0);
#ifdef RINGSIDE_AES_X86
    if (code_ == RoundCode::AesInstructions) return aesEncryptCbc(encryptKeyBytes, iv.data(), data.data(), data.size());
#endif
    tableEncryptCbc(encryptKeys, iv.data(), data.data(), data.size());
}

void Rijndael256::decryptCbc(ConstBlock iv, std::span<std::uint8_t> data) const {
    // The same length rule applies. Padding is not looked at here, so the plain text still ends
    // with it.
    assert(data.size() % kBlockSize == 0);
#ifdef RINGSIDE_AES_X86
    if (code_ == RoundCode::AesInstructions) return aesDecryptCbc(decryptKeyBytes, iv.data(), data.data(), data.size());
#endif
    tableDecryptCbc(decryptKeys, iv.data(), data.data(), data.size());
}

}  // namespace ZelAdSdk::detail
