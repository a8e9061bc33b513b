// The document cipher against vectors made by an independent implementation, round trips across
// block boundaries, and a table of damaged inputs that must end as errors.
#include "adsdk/StringCipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "adsdk/detail/Base64.h"

namespace ZelAdSdk {
namespace {

// Checks the document cipher in both directions, and the Base64 helpers that carry its output,
// with no state kept between tests. Known records come from a text file beside the source, turned
// from hex into fixed 32-byte blocks. Round trips use generated UTF-8 text, and tampered inputs
// are made by decoding an envelope, changing a byte and encoding it again. The layout the tests
// rely on is 32 bytes of salt, 32 bytes of vector, then whole 32-byte cipher blocks, with Base64
// around the lot.
struct KnownVector {
    std::string pass;
    std::array<std::uint8_t, 32> salt{};
    std::array<std::uint8_t, 32> iv{};
    std::string plain;
    std::string cipher;
};

// Takes two digits per byte, so "0aff" becomes 0x0a and 0xff. An odd last digit is ignored, and a
// pair that starts with a letter outside the hex range makes std::stoi throw.
std::string fromHex(const std::string& hex) {
    std::string out;
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty string.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::array<std::uint8_t, 32> block32FromHex(const std::string& hex) {
    const std::string bytes = fromHex(hex);
    std::array<std::uint8_t, 32> out{};
    EXPECT_EQ(bytes.size(), out.size()) << hex;
    // The EXPECT above records a wrong length but does not stop, so the smaller count keeps the
    // copy inside both buffers. With 30 bytes read, the last two of the block stay zero.
    std::copy_n(bytes.begin(), std::min(bytes.size(), out.size()), out.begin());
    return out;
}

// Blank-line separated records of "key: value" lines; '#' starts a comment line.
std::vector<KnownVector> loadVectors() {
    // The path is taken from __FILE__, so the source tree must be in place when the test runs, not
    // only when it is built.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "cipher_vectors.txt";
    std::ifstream in(path);
    // An ASSERT cannot be used in a function that returns a value. With no file the list comes
    // back empty, and the callers have to notice that.
    EXPECT_TRUE(in) << "cannot open " << path;
    std::vector<KnownVector> vectors;
    std::map<std::string, std::string> record;
    auto flush = [&] {
        // Keeps leading or repeated blank lines from adding empty vectors.
        if (record.empty()) return;
        // A missing key reads as an empty string: for salt or iv that fails the 32-byte check,
        // while a missing plain simply means empty text. Only salt, iv and plain are hex; pass and
        // cipher are used as written.
        vectors.push_back({record["pass"], block32FromHex(record["salt"]), block32FromHex(record["iv"]),
                           fromHex(record["plain"]), record["cipher"]});
        record.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            flush();
            continue;
        }
        // A comment line does not end the record, so it may stand between two keys.
        if (line[0] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            ADD_FAILURE() << "not a key: value line: " << line;
            continue;
        }
        // Only the first colon splits the line, so "pass: a:b" gives the value "a:b". Leading
        // spaces are dropped, trailing ones stay.
        const auto valueStart = line.find_first_not_of(' ', colon + 1);
        record[line.substr(0, colon)] = valueStart == std::string::npos ? "" : line.substr(valueStart);
    }
    // The last record may end with the file instead of a blank line.
    flush();
    return vectors;
}

TEST(StringCipher, knownVectors_matchBothWays) {
    const auto vectors = loadVectors();
    // The exact count stops a shortened or unreadable file from passing with fewer comparisons.
    // Adding a record means raising it.
    ASSERT_EQ(vectors.size(), 5u);
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        SCOPED_TRACE("vector " + std::to_string(i));
        const KnownVector& v = vectors[i];
        // A given salt and vector make the output repeatable, so it can be compared as text.
        // Decrypt gets neither, because it reads them from the envelope.
        EXPECT_EQ(StringCipher::EncryptWith(v.plain, v.pass, v.salt, v.iv), v.cipher);
        const CipherResult result = StringCipher::Decrypt(v.cipher, v.pass);
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.text, v.plain);
    }
}

// Valid UTF-8 of exactly `length` bytes, mixing 1- to 4-byte characters (ASCII fills the end).
std::string utf8TextOfLength(std::size_t length) {
    static const std::vector<std::string> pieces = {"a", "é", "✓", "😀", "Z", " "};
    // Seeding with the length gives the same text on each run, and plain modulo avoids the
    // standard distributions, whose results differ between libraries.
    std::mt19937 random(static_cast<unsigned>(length));
    std::string text;
    while (text.size() < length) {
        const std::string& piece = pieces[random() % pieces.size()];
        // A piece that would overshoot is replaced by one 'x', so no character is cut. At 30 of 31
        // bytes, a four-byte piece becomes 'x' and the loop ends at 31.
        text += text.size() + piece.size() <= length ? piece : std::string(1, 'x');
    }
    return text;
}

TEST(StringCipher, roundTrip_acrossBlockBoundaries_givesTheText) {
    const std::string pass = "round trip pass";
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 100000u}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string plain = utf8TextOfLength(length);
        ASSERT_EQ(plain.size(), length);
        const std::string cipher = StringCipher::Encrypt(plain, pass);
        const auto envelope = detail::decodeBase64(cipher);
        ASSERT_TRUE(envelope.error.empty());
        // Padding adds 1 to 32 bytes, so a text that fills its block gets one more block. 31 bytes
        // give 64 + 32 = 96, and 32 bytes give 64 + 64 = 128.
        EXPECT_EQ(envelope.bytes.size(), 64 + (length / 32 + 1) * 32);
        const CipherResult result = StringCipher::Decrypt(cipher, pass);
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.text, plain);
    }
}

TEST(StringCipher, encrypt_drawsFreshSaltAndVector) {
    const auto a = detail::decodeBase64(StringCipher::Encrypt("same text", "pass")).bytes;
    const auto b = detail::decodeBase64(StringCipher::Encrypt("same text", "pass")).bytes;
    // The comparisons below read up to byte 64 through raw iterators, so a shorter result has to
    // stop the test here.
    ASSERT_EQ(a.size(), 96u);
    ASSERT_EQ(b.size(), 96u);
    EXPECT_FALSE(std::equal(a.begin(), a.begin() + 32, b.begin())) << "salt repeated";
    EXPECT_FALSE(std::equal(a.begin() + 32, a.begin() + 64, b.begin() + 32)) << "vector repeated";
}

TEST(StringCipher, decrypt_toleratesWrappedLinesAndMissingPadding) {
    const std::string plain(40, 'p');  // 64 + 64 bytes: base64 ends in one '='
    const std::string cipher = StringCipher::EncryptWith(plain, "pass", {1, 2, 3}, {4, 5, 6});
    // The first variant cuts off the last character, which must be padding and not data for the
    // test to mean anything.
    ASSERT_EQ(cipher.back(), '=');
    std::string wrapped;
    // The 128 bytes make 172 characters, wrapped as 76, 76 and 20, with a line end after the last
    // line too.
    for (std::size_t i = 0; i < cipher.size(); i += 76) wrapped += cipher.substr(i, 76) + "\r\n";
    for (const std::string& variant : {cipher.substr(0, cipher.size() - 1), wrapped, "  " + cipher + "\n"}) {
        SCOPED_TRACE(variant);
        const CipherResult result = StringCipher::Decrypt(variant, "pass");
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.text, plain);
    }
}

std::string base64Of(const std::vector<std::uint8_t>& bytes) { return detail::encodeBase64(bytes); }

// The first known vector: empty text, so its only block is 32 padding bytes of 0x20. Flipping a
// bit of the vector flips the same bit of the deciphered block, which damages only the padding.
std::string firstVectorWithVectorByteFlipped(std::size_t byteOfVector) {
    auto bytes = detail::decodeBase64(loadVectors().at(0).cipher).bytes;
    // Skips the salt, then turns a deciphered 0x20 into 0x21. At byte 31 the padding count becomes
    // 33, more than a block; at byte 0 the count stays 32 but one padding byte no longer matches
    // it.
    bytes.at(32 + byteOfVector) ^= 0x01;
    return base64Of(bytes);
}

TEST(StringCipher, decrypt_badInput_givesClearError) {
    const auto vectors = loadVectors();
    ASSERT_FALSE(vectors.empty());
    const std::string pass = vectors[0].pass;
    struct Case {
        std::string name;
        std::string cipherText;
        std::string passPhrase;
        std::string expectedError;  // a part of the message
    };
    // 95 bytes is one less than the smallest envelope, and 64 + 33 leaves one byte over a whole
    // block. The UTF-8 rows are encrypted with the right pass phrase, so they get past the padding
    // check and only the text check can refuse them.
    const std::vector<Case> cases = {
        {"empty", "", pass, "too short: 0 bytes"},
        {"foreign character", "AAAA*AAA", pass, "not base64"},
        {"text after padding", "AAAA==AAAA", pass, "not base64"},
        {"three padding signs", "AAAAA===", pass, "not base64"},
        {"one stray symbol", "AAAAA", pass, "not base64"},
        {"plain XML", "<Root/>", pass, "not base64"},
        {"95 bytes", base64Of(std::vector<std::uint8_t>(95)), pass, "too short: 95 bytes"},
        {"64 bytes and a partial block", base64Of(std::vector<std::uint8_t>(64 + 33)), pass, "not a whole number"},
        {"wrong pass phrase", vectors[0].cipher, "Rs8#kQ2!vLm9@zXW", "wrong pass phrase"},
        {"padding count above a block", firstVectorWithVectorByteFlipped(31), pass, "bad padding"},
        {"padding bytes disagree", firstVectorWithVectorByteFlipped(0), pass, "bad padding"},
        {"lone continuation byte", StringCipher::EncryptWith("ok\x80", pass, {}, {}), pass, "not valid UTF-8"},
        {"truncated sequence", StringCipher::EncryptWith("\xe2\x9c", pass, {}, {}), pass, "not valid UTF-8"},
        {"overlong slash", StringCipher::EncryptWith("\xc0\xaf", pass, {}, {}), pass, "not valid UTF-8"},
        {"overlong three bytes", StringCipher::EncryptWith("\xe0\x80\xaf", pass, {}, {}), pass, "not valid UTF-8"},
        {"surrogate", StringCipher::EncryptWith("\xed\xa0\x80", pass, {}, {}), pass, "not valid UTF-8"},
        {"above U+10FFFF", StringCipher::EncryptWith("\xf4\x90\x80\x80", pass, {}, {}), pass, "not valid UTF-8"},
        {"byte 0xFF", StringCipher::EncryptWith("\xff", pass, {}, {}), pass, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CipherResult result = StringCipher::Decrypt(c.cipherText, c.passPhrase);
        EXPECT_FALSE(result.ok());
        // An error must not hand out text that was partly deciphered.
        EXPECT_TRUE(result.text.empty());
        EXPECT_NE(result.error.find(c.expectedError), std::string::npos) << result.error;
    }
}

// The characters sit right beside the refused ranges: U+007F and U+0080, U+D7FF and U+E000 around
// the surrogates, then U+10000 and U+10FFFF.
TEST(StringCipher, decrypt_edgeOfUtf8Range_isAccepted) {
    for (const std::string text :
         {"\x7f", "\xc2\x80", "\xed\x9f\xbf", "\xee\x80\x80", "\xf0\x90\x80\x80", "\xf4\x8f\xbf\xbf"}) {
        const CipherResult result = StringCipher::Decrypt(StringCipher::EncryptWith(text, "pass", {}, {}), "pass");
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.text, text);
    }
}

// The lengths cover each remainder modulo three: "f" needs two padding signs, "fo" one and "foo"
// none. The last row yields '+' and '/', the two symbols that are neither letters nor digits.
TEST(Base64, standardVectors_encodeAndDecode) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(encoded);
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(detail::encodeBase64(bytes), encoded);
        const auto decoded = detail::decodeBase64(encoded);
        EXPECT_TRUE(decoded.error.empty()) << decoded.error;
        EXPECT_EQ(decoded.bytes, bytes);
    }
}

}  // namespace
}  // namespace ZelAdSdk
