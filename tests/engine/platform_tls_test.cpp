// https as on a phone: the CA bundle packed with the data is copied to the persistent folder and
// given to libcurl. A real TLS server on loopback, its certificate signed by a CA this test makes,
// is trusted through the packed bundle and refused when the bundle holds another CA.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/platform/Application.h"
#include "engine/core/platform/CaBundle.h"
#include "engine/core/platform/DataFiles.h"
#include "engine/core/platform/StoredFile.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/testing/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// OpenSSL hands out raw pointers with their own free functions. These deleters let unique_ptr
// release them, so the keys and certificates of SetUp are freed even when an assertion leaves it
// early.
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// Returns void because ASSERT_NE leaves the enclosing function with a plain return. For a
// self-signed certificate, issuer and cert are the same object.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    // The context has no configuration database behind it, so the value strings have to be
    // complete in themselves.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    ASSERT_NE(ext, nullptr);
    // The -1 appends at the end. X509_add_ext stores a copy, so ext still belongs to this function
    // and is freed below.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for `name`, signed by `issuerKey` (self-signed when there is no issuer).
Cert makeCert(const char* name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool ca) {
    Cert cert(X509_new());
    // The field counts from zero: 2 means X.509 version 3, the version that may carry the
    // extensions added below.
    X509_set_version(cert.get(), 2);
    // Serial numbers must differ within one issuer: the CA's own certificate takes 1 and the
    // server certificate it signs takes 2.
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), ca ? 1 : 2);
    // Valid from an hour ago to an hour ahead. Being relative to now, the dates cannot go stale,
    // and the hour behind keeps a certificate made this second from counting as not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    // A self-signed certificate is its own issuer, so its subject has to be filled in before the
    // issuer name is copied from it here.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (ca) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers the names, dates, key and extensions set
    // above; a later change would invalidate it. Without an issuer key the certificate's own key
    // signs.
    X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

void writeCert(const fs::path& path, X509* cert) {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    PEM_write_X509(f, cert);
    std::fclose(f);
}

// The null cipher and passphrase write the key unencrypted, so the server can load it without
// asking for a password.
void writeKey(const fs::path& path, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
}

std::string readAll(const fs::path& path) { return engine::DataFiles::Read(path.string()).text(); }

// A TLS server on 127.0.0.1 with a certificate from a CA of its own, and a second CA that signed
// nothing; the data folder packs one of the two.
struct TlsServer : ::testing::Test {
    engine::testing::TestEngine te;
    // Built from te, so te has to stay declared above it: members are initialised in the order of
    // declaration.
    fs::path dir = te.persistentDir() / "tls";
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;

    void SetUp() override {
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "home");
        Key caKey(EVP_EC_gen("P-256"));
        Key otherKey(EVP_EC_gen("P-256"));
        Key serverKey(EVP_EC_gen("P-256"));
        Cert ca = makeCert("Ringside Test CA", caKey.get(), nullptr, nullptr, true);
        Cert other = makeCert("Unknown CA", otherKey.get(), nullptr, nullptr, true);
        Cert leaf = makeCert("127.0.0.1", serverKey.get(), ca.get(), caKey.get(), false);
        writeCert(dir / "ca.pem", ca.get());
        writeCert(dir / "other.pem", other.get());
        writeCert(dir / "server.pem", leaf.get());
        writeKey(dir / "server.key", serverKey.get());
        // The server loads its certificate and key from these paths, so both files must be written
        // before it is made.
        server = std::make_unique<httplib::SSLServer>((dir / "server.pem").c_str(), (dir / "server.key").c_str());
        ASSERT_TRUE(server->is_valid());
        server->Get("/online.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<doc>over tls</doc>", "text/xml");
        });
        // The system picks a free port, so test runs side by side do not collide. Binding here,
        // before the thread starts, means fetch() has the number without waiting for the thread.
        port = server->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->listen_after_bind(); });
        // Waits for the accept loop, at most 200 x 5 ms, about one second.
        for (int i = 0; i < 200 && !server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Install() finds the packed bundle under dataPath and puts its copy in the persistent
        // folder. Keeping the two apart lets the tests compare them.
        engine::Application::dataPath = (dir / "data").string();
        engine::Application::SetPersistentDataPath((dir / "home").string());
    }
    // stop() makes listen_after_bind() return; joining first would wait forever. The two checks
    // cover a SetUp that ended before the server or thread existed. The bundle path is static, so
    // it is cleared to keep one test's authority from reaching the next.
    void TearDown() override {
        if (server) server->stop();
        if (thread.joinable()) thread.join();
        engine::WebRequest::caBundlePath.clear();
    }
    // Calling it again replaces the earlier bundle, which is how a test plays an app update.
    void pack(const std::string& pem) {
        ASSERT_TRUE(engine::WriteFileAtomically(dir / "data" / engine::CaBundle::kFileName,
                                                std::vector<std::uint8_t>(pem.begin(), pem.end())));
    }
    // The request moves on as the engine steps, so the loop steps and sleeps in turn. After 600
    // rounds it returns the request even if unfinished, which is why callers check isDone() before
    // judging the result.
    std::shared_ptr<engine::WebRequest> fetch() {
        auto request = engine::WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/online.xml");
        for (int i = 0; i < 600 && !request->isDone(); ++i) {
            te.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return request;
    }
};

}  // namespace

// An empty string from Install() means success. The body can arrive only if libcurl accepted the
// server's certificate through the installed copy.
TEST_F(TlsServer, Tls_packedCaBundle_isCopiedAndTrusted) {
    pack(readAll(dir / "ca.pem"));
    ASSERT_EQ(engine::CaBundle::Install(), "");
    EXPECT_EQ(readAll(dir / "home" / "cacert.pem"), readAll(dir / "ca.pem"));
    auto request = fetch();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "<doc>over tls</doc>");
}

// The server and its certificate stay the same throughout and only the packed bundle changes, so
// the first failure and the later success both come down to which authority is trusted.
TEST_F(TlsServer, Tls_unknownCa_isRefused_andAChangedPackedBundleReplacesTheCopy) {
    pack(readAll(dir / "other.pem"));
    ASSERT_EQ(engine::CaBundle::Install(), "");
    auto refused = fetch();
    ASSERT_TRUE(refused->isDone());
    EXPECT_NE(refused->error(), "");
    // The handshake fails before any HTTP is exchanged, so there must be no body beside the error.
    EXPECT_TRUE(refused->data().empty());
    std::printf("refused: %s\n", refused->error().c_str());
    // An update packs the right authority: the stale copy is replaced and the server trusted.
    pack(readAll(dir / "ca.pem"));
    // A copy from the first Install() already exists here, so its mere presence must not count as
    // up to date.
    ASSERT_EQ(engine::CaBundle::Install(), "");
    EXPECT_EQ(readAll(dir / "home" / "cacert.pem"), readAll(dir / "ca.pem"));
    EXPECT_EQ(fetch()->error(), "");
}

// Bad packed data has to give a message and leave no trace: neither a path for libcurl nor a file
// that a later start could take for a good copy.
TEST_F(TlsServer, Tls_packedBundleWithoutCertificates_isNotInstalled) {
    pack("not a bundle");
    EXPECT_NE(engine::CaBundle::Install(), "");
    EXPECT_EQ(engine::WebRequest::caBundlePath, "");
    EXPECT_FALSE(fs::exists(dir / "home" / "cacert.pem"));
}
