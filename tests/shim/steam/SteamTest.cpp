#include <SteamShimTesting.h>
#include <gtest/gtest.h>
#include <steam/steam_api.h>

#include <string>

namespace
{
using SteamShim::Testing::Client;

class SteamTest : public testing::Test
{
protected:
    // Runs even when an ASSERT ends a test early. The client may never have started or be stopped
    // already, so StopClient has to cope with both.
    void TearDown() override { SteamShim::Testing::StopClient(); }
};

TEST_F(SteamTest, NotRunningByDefault)
{
    EXPECT_FALSE(SteamAPI_Init());
    // Has no result to check; it must simply return when no client runs.
    SteamAPI_RunCallbacks();
    EXPECT_EQ(SteamUtils(), nullptr);
    EXPECT_EQ(SteamFriends(), nullptr);
    EXPECT_EQ(SteamApps(), nullptr);
    EXPECT_EQ(SteamController(), nullptr);
}

TEST_F(SteamTest, PlayedClientAnswersWithItsValues)
{
    Client client;
    client.language = "russian";
    client.personaName = "\xD0\xA7\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8F\xD0\xBA"; // a Cyrillic name, UTF-8
    client.bigPicture = true;
    SteamShim::Testing::StartClient(client);
    EXPECT_EQ(SteamUtils(), nullptr) << "the interfaces come with SteamAPI_Init";
    ASSERT_TRUE(SteamAPI_Init());
    ASSERT_NE(SteamUtils(), nullptr);
    SteamUtils()->SetOverlayNotificationPosition(k_EPositionTopRight);
    EXPECT_EQ(SteamShim::Testing::GetCalls().overlayPosition, k_EPositionTopRight);
    EXPECT_TRUE(SteamUtils()->IsSteamInBigPictureMode());
    EXPECT_EQ(std::string(SteamFriends()->GetPersonaName()), client.personaName);
    EXPECT_EQ(std::string(SteamApps()->GetCurrentGameLanguage()), "russian");

    // Changes the running client; the new value is answered without another SteamAPI_Init.
    SteamShim::Testing::GetClient().language = "english";
    EXPECT_EQ(std::string(SteamApps()->GetCurrentGameLanguage()), "english") << "values change while it runs";
    SteamAPI_RunCallbacks();
    EXPECT_EQ(SteamShim::Testing::GetCalls().runCallbacks, 1);

    SteamShim::Testing::StopClient();
    EXPECT_EQ(SteamApps(), nullptr);
    EXPECT_FALSE(SteamAPI_Init());
}

TEST_F(SteamTest, PlayedControllerReportsHandlesAndActions)
{
    Client client;
    client.controllers = {0x11, 0x22};
    client.digitalActions = {{"turn_left", true}, {"sharp_turns", false}};
    SteamShim::Testing::StartClient(client);
    ASSERT_TRUE(SteamAPI_Init());
    ISteamController* controller = SteamController();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Init());

    // The array needs room for STEAM_CONTROLLER_MAX_COUNT handles, whatever the number connected.
    ControllerHandle_t handles[STEAM_CONTROLLER_MAX_COUNT] = {};
    ASSERT_EQ(controller->GetConnectedControllers(handles), 2);
    EXPECT_EQ(handles[0], 0x11u);
    ControllerDigitalActionHandle_t left = controller->GetDigitalActionHandle("turn_left");
    // turn_right is not among the client's actions. It still gets a handle of its own, and its
    // data below reads as active but not pressed.
    ControllerDigitalActionHandle_t right = controller->GetDigitalActionHandle("turn_right");
    EXPECT_NE(left, 0u);
    EXPECT_NE(left, right);
    EXPECT_EQ(controller->GetDigitalActionHandle("turn_left"), left) << "a name keeps its handle";

    ControllerDigitalActionData_t on = controller->GetDigitalActionData(0x11, left);
    EXPECT_TRUE(on.bState && on.bActive);
    ControllerDigitalActionData_t off = controller->GetDigitalActionData(0x11, right);
    EXPECT_TRUE(!off.bState && off.bActive);
    // Only 0x11 and 0x22 are connected, so 0x33 is inactive although turn_left is pressed.
    ControllerDigitalActionData_t gone = controller->GetDigitalActionData(0x33, left);
    EXPECT_TRUE(!gone.bState && !gone.bActive) << "a controller not connected";
    controller->RunFrame();
    EXPECT_TRUE(controller->Shutdown());
    EXPECT_EQ(SteamShim::Testing::GetCalls().controllerRunFrame, 1);
    EXPECT_EQ(SteamShim::Testing::GetCalls().controllerShutdown, 1);

    // A client can run without the controller interface: after a new start only SteamController
    // returns null.
    client.controllerInterface = false;
    SteamShim::Testing::StartClient(client);
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_EQ(SteamController(), nullptr);
    EXPECT_NE(SteamUtils(), nullptr);
}
} // namespace
