/*
 * Checks what starting Steam does to the user settings, using a fake client that each test starts
 * or leaves stopped. The settings hold two languages: the one in use and the one Steam gave last
 * time. Steam's language replaces both only when it differs from the remembered one, so a choice
 * made in the game survives later starts.
 */
#include "app/Steam.h"

#include "account/UserSettings.h"

#include <SteamShimTesting.h>
#include <gtest/gtest.h>

namespace
{
using SteamShim::Testing::Client;

struct SteamRun : testing::Test
{
    // The fake client is shared by the whole process, so it is stopped before and after each test.
    SteamRun() { SteamShim::Testing::StopClient(); }
    ~SteamRun() override { SteamShim::Testing::StopClient(); }

    Vermora::UserSettings settings;
};

TEST_F(SteamRun, WithoutSteamTheSettingsStayAsRead)
{
    settings.common.language = "rus";
    settings.common.externalLanguage = "eng";
    Vermora::StartSteam(settings);
    EXPECT_EQ(settings.common.language, "rus");
    EXPECT_EQ(settings.common.externalLanguage, "eng");
    EXPECT_TRUE(settings.video.windowed);
    EXPECT_EQ(settings.steamName, "");
    // Initialization is tried even though no client runs; its failure leaves the settings alone.
    EXPECT_EQ(SteamShim::Testing::GetCalls().init, 1);
}

TEST_F(SteamRun, ARunningClientGivesNameBigPictureAndANewLanguage)
{
    SteamShim::Testing::StartClient(Client{.language = "german", .personaName = "Wormfan", .bigPicture = true});
    settings.common.language = "rus";
    settings.common.externalLanguage = "eng";
    Vermora::StartSteam(settings);
    // "german" becomes "ger", which differs from the remembered "eng", so even the player's "rus"
    // gives way.
    EXPECT_EQ(settings.common.language, "ger");
    EXPECT_EQ(settings.common.externalLanguage, "ger");
    EXPECT_FALSE(settings.video.windowed);
    EXPECT_EQ(settings.steamName, "Wormfan");
    EXPECT_EQ(SteamShim::Testing::GetCalls().overlayPosition, 1);
    // Steam's name goes into a field of its own and does not fill in the login.
    EXPECT_EQ(settings.login, "");
}

TEST_F(SteamRun, TheSameLanguageAsLastTimeKeepsThePlayersChoice)
{
    // "english" becomes "eng", equal to the remembered language, so nothing is replaced.
    SteamShim::Testing::StartClient(Client{.language = "english"});
    settings.common.language = "rus";
    settings.common.externalLanguage = "eng";
    Vermora::StartSteam(settings);
    EXPECT_EQ(settings.common.language, "rus");
    EXPECT_TRUE(settings.video.windowed);

    // "fr" is passed on unchanged, and as it differs from "eng" it now replaces both languages.
    SteamShim::Testing::GetClient().language = "fr";
    Vermora::StartSteam(settings);
    EXPECT_EQ(settings.common.language, "fr");
    EXPECT_EQ(settings.common.externalLanguage, "fr");
}

TEST_F(SteamRun, CallbacksRunOncePerCall)
{
    // Neither a client nor StartSteam comes first, yet each call is still passed on.
    Vermora::RunSteamCallbacks();
    Vermora::RunSteamCallbacks();
    EXPECT_EQ(SteamShim::Testing::GetCalls().runCallbacks, 2);
}
} // namespace
