// The start-up scene as the game loads it, with its configuration served by a real HTTP server
// on loopback: a data folder of its own (the build's loading words, pictures and privacy text,
// and a local document pointing at the server), the frame loop on the virtual clock, and the
// time at which the scene handed over.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "adsdk/AGameUtils.h"
#include "adsdk/StringCipher.h"
#include "adsdk/startup/Corvixlocal.h"
#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/TestHttpServer.h"
#include "tests/adsdk/TestDocument.h"

namespace adsdk_test {

inline std::string Encipher(const std::string& plain) {
    return ZelAdSdk::StringCipher::Encrypt(plain, ZelAdSdk::AGameUtils::Cipher_Passwords);
}

class StartupFixture : public ::testing::Test {
protected:
    engine::testing::TestEngine te{1.0 / 30.0};
    engine::testing::TestHttpServer server;
    std::filesystem::path data;

    StartupFixture() {
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
        const std::filesystem::path built = engine::Application::streamingAssetsPath;
        data = te.persistentDir() / "data";
        std::filesystem::create_directories(data);
        for (const char* file : {"LoadText.txt", "Disclaimer.png", "UserContent.txt", "UserSplash.jpg"})
            std::filesystem::copy_file(built / file, data / file);
        engine::Application::streamingAssetsPath = data.string();
        server.Serve("/probe", "ok");
        server.Start();
    }

    // The local document; its account and online addresses point at the server.
    void writeLocal(TestDocument doc) {
        doc.set("AUR", server.url("/account.xml")).set("UR", server.url("/online.xml"));
        writeLocalAsIs(doc);
    }
    void writeLocalAsIs(const TestDocument& doc) {
        std::ofstream(data / "UserDetails.xml", std::ios::binary) << Encipher(doc.xml());
    }
    void serveDocuments(const TestDocument& account, const TestDocument& online) {
        server.Serve("/account.xml", Encipher(account.xml()));
        server.Serve("/online.xml", Encipher(online.xml()));
    }
    void start() {
        ZelAdSdk::Corvixlocal::connectivityProbe = server.url("/probe");
        te.loadScene("Startup");
        openedAt = engine::Time::unscaledTimeD;
    }
    // Frames (with a little real time for the server) until the connectivity probe answered.
    bool waitForProbe() {
        for (int i = 0; i < 2000; ++i) {
            if (engine::Debug::ContainsSubstring("NET (((((((((((((((((((((((((    = ")) return true;
            te.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Runs frames until another scene is active; returns the unscaled seconds since the start-up
    // scene opened, or -1 when it is still up `limit` seconds from now.
    double secondsUntilHandOver(double limit = 60.0) {
        const double begin = engine::Time::unscaledTimeD;
        while (engine::Time::unscaledTimeD - begin < limit) {
            stepWithServer();
            if (engine::SceneManager::GetActiveScene().name != "Startup") return engine::Time::unscaledTimeD - openedAt;
        }
        return -1.0;
    }
    // Frames for `seconds` of the virtual clock, giving the server real time while requests are open.
    void runFor(double seconds) {
        const double begin = engine::Time::unscaledTimeD;
        while (engine::Time::unscaledTimeD - begin < seconds) stepWithServer();
    }
    // One frame; the server thread answers in real time while the frames run on the virtual
    // clock, so a frame with a request in flight waits a millisecond for it.
    void stepWithServer() {
        te.step();
        if (engine::WebRequest::openCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    double openedAt = 0.0;
};

}  // namespace adsdk_test
