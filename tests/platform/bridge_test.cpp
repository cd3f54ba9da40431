/*
 * Plays the phone's side of the bridge: it posts envelopes and store callbacks into the game, then
 * compares what the host was sent and what the game stored. An envelope is JSON with a type and a
 * msg, and msg is often JSON again inside a string, hence the doubled escapes. Incoming messages
 * are delivered by a step, which Receive takes itself. The later tests start the stores' routines
 * directly and move the clock to reach reminders, install time and log lines.
 */
#include <gmock/gmock.h>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/records/record_manager.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/run/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/core/log.h"
#include "platform/analytics/aliyun_log.h"
#include "platform/bridge/vor_receive.h"
#include "platform/store/android_manager.h"
#include "platform/store/ios_manager.h"
#include "playtest/game_driver.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Message = PlaytestHost::Message;
using Send = VorReceive::SendAndroid;

class BridgeTest : public testing::Test {
 protected:
  void SetUp() override { game.HoldBoot(); }

  void Receive(const std::string& envelope) {
    // The object and the method are found by these strings, so the spelling has to match the
    // receiver's.
    Scenes::PostMessage("VorReceive", "recieveMessageFromAndroid", envelope);
    game.Step();
  }
  void OpenSample(const std::string& button, const std::string& scene) {
    Scenes::Load("main");
    game.Wait(1.5f);  // the banner is out of the way
    game.Tap(button);
    game.WaitForScene(scene);
    game.Step();
  }
  static std::string Result() { return Scenes::Find("Result")->Get<Text>()->GetText(); }

  GameDriver game;
};

TEST_F(BridgeTest, MalformedMessagesAreDroppedWhole) {
  // Type 2 logs the player in, so for the spoiled copies of it isLogin would betray an envelope
  // that got through. 4294967298 is 2^32 + 2 and would turn into 2 if cut to 32 bits, the byte
  // \xff is not valid UTF-8, and the 100000 brackets would exhaust the stack of a parser that
  // recurses without a limit.
  const std::string dropped[] = {
      "",
      "2",
      "[2]",
      R"({"type":2)",
      R"({"type":2})",
      R"({"msg":""})",
      R"({"type":2,"msg":1})",
      R"({"type":2.0,"msg":""})",
      R"({"type":"two","msg":""})",
      R"({"type":4294967298,"msg":""})",
      R"({"type":[2],"msg":""})",
      R"({"type":2,"msg":""} more)",
      R"({"type":9,"msg":""})",
      R"({"type":-2,"msg":""})",
      "{\"type\":2,\"msg\":\"\xff\"}",
      R"({"type":2,"msg":"","deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
      // These are sound, but nobody listens.
      R"({"type":5,"msg":"{\"payResult\":0,\"productId\":\"p\",\"orderId\":\"o\"}"})",
      R"({"type":8,"msg":""})",
  };
  for (const std::string& envelope : dropped) {
    Receive(envelope);
    // Cut to 60 characters so that the deeply nested envelope does not flood the output.
    EXPECT_FALSE(VorReceive::GetInstance()->isLogin) << envelope.substr(0, 60);
  }

  // A type in quotes is accepted, though 2.0 is not. The msg of a login is not parsed, so its
  // unclosed brackets do no harm.
  Receive(R"({"type":"2","msg":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\""})");
  EXPECT_TRUE(VorReceive::GetInstance()->isLogin);
  Receive(R"({"type":3,"msg":""})");
  EXPECT_FALSE(VorReceive::GetInstance()->isLogin);
}

TEST_F(BridgeTest, MessagesKeepTheirNumbers) {
  VorReceive& bridge = *VorReceive::GetInstance();
  bridge.ShowSplash();
  bridge.queryGameData("url");
  bridge.Openforum();
  bridge.HideBanner();
  bridge.hideBigNative();
  bridge.checkBigNative();
  bridge.OpenMoreGame();
  bridge.showBigNative();
  game.Wait(5);
  // The numbers are written out instead of taken from the enum, so that reordering it fails here
  // rather than on the phone. The last message, {4, "0"}, has no call of its own in this test.
  EXPECT_EQ(game.Host().Sent(),
            (std::vector<Message>{{11}, {12, "url"}, {13}, {14}, {16}, {17}, {18}, {19}, {4, "0"}}));
}

TEST_F(BridgeTest, PaySampleLogsInPaysAndConfirmsDelivery) {
  OpenSample("Paybtn", "ExamplePay");
  game.Tap("BtnPay");
  // Nobody is logged in yet, so the first tap asks for a login instead of a payment. The same
  // button sends the order once type 2 has come back.
  EXPECT_EQ(game.Host().Sent().back(), (Message{1, ""}));
  Receive(R"({"type":2,"msg":""})");
  game.Tap("BtnPay");
  EXPECT_EQ(game.Host().Sent().back(),
            (Message{2, R"({"Price":1,"ProductId":"banana","ProductName":"banana","ProductDesc":"这是一根香蕉"})"}));

  const std::string before = Result();
  // Of these three results only the last is delivered. The first has no orderId, the second has
  // payResult 1, and the third has 0, which counts even in quotes. Its order id is then sent back
  // as the confirmation.
  Receive(R"({"type":5,"msg":"{\"payResult\":0,\"productId\":\"banana\"}"})");
  Receive(R"({"type":5,"msg":"{\"payResult\":1,\"productId\":\"banana\",\"orderId\":\"o1\"}"})");
  Receive(R"({"type":5,"msg":"{\"payResult\":\"0\",\"productId\":\"banana\",\"orderId\":\"o2\"}"})");
  EXPECT_EQ(Result(), before + "1");
  EXPECT_EQ(game.Host().Sent().back(), (Message{7, "o2"}));

  game.Tap("BtnClose");
  game.WaitForScene("main");
  Receive(
      R"({"type":5,"msg":"{\"payResult\":0,\"productId\":\"banana\",\"orderId\":\"o3\"}"})");  // its listener is gone
  game.Tap("Quitbtn");
  // Still the one confirmation for o2: o3 came after the scene was left and must not be confirmed.
  EXPECT_EQ(game.Host().SentCount(Send::payOK), 1);
  EXPECT_TRUE(Application::Requested().quit);
}

TEST_F(BridgeTest, GiftSampleSendsTheCodeAndShowsTheResult) {
  OpenSample("Giftbtn", "ExampleGift");
  game.Type("SWEET");
  game.Tap("BtnGift");
  EXPECT_EQ(game.Host().Sent().back(), (Message{6, "SWEET"}));

  // Here a number in quotes is not accepted, unlike payResult, and the text stays empty. A plain 0
  // reports failure and 1 success.
  Receive(R"({"type":6,"msg":"{\"propNumber\":\"1\",\"propType\":\"a\",\"msg\":\"\"}"})");
  EXPECT_EQ(Result(), "");
  Receive(R"({"type":6,"msg":"{\"propNumber\":0,\"propType\":\"a\",\"msg\":\"\"}"})");
  EXPECT_EQ(Result(), "道具下放失败");
  Receive(R"({"type":6,"msg":"{\"propNumber\":1,\"propType\":\"a\",\"msg\":\"\"}"})");
  EXPECT_EQ(Result(), "道具下放成功");
}

TEST_F(BridgeTest, LeavingSchedulesFourRemindersAndReturningCancelsThem) {
  constexpr int kDay = 24 * 3600;
  // Delays run from the moment of leaving, but the days are counted from the entry, so the stay is
  // taken off. After 600 seconds the first reminder is due in 2 * 86400 - 600 = 172200 seconds.
  const auto dueAfter = [](int stay) {
    const auto in = [stay](int days) { return Field(&Notification::delaySeconds, days * kDay - stay); };
    return ElementsAre(in(2), in(4), in(7), in(14));
  };
  // A reference, so each check below sees the host's list as it is at that moment.
  const std::vector<Notification>& pending = game.Host().PendingNotifications();

  game.MoveClock(600);
  game.GetGame().SetPaused(true);
  ASSERT_THAT(pending, dueAfter(600));
  EXPECT_THAT(pending[2].message, testing::StartsWith("🌟Version updated!"));

  // The phone may report the same absence twice; the reminders stay, still counted from the entry.
  game.MoveClock(60);
  game.GetGame().SetPaused(true);
  ASSERT_THAT(pending, dueAfter(660));

  game.MoveClock(kDay);
  // Returning clears the list and starts the count anew: the next stay is 30 seconds, not a day
  // and more.
  game.GetGame().SetPaused(false);
  EXPECT_THAT(pending, IsEmpty());

  game.MoveClock(30);
  game.GetGame().SetPaused(true);
  game.GetGame().Quit();
  EXPECT_THAT(pending, dueAfter(30));
  game.Restart();
  EXPECT_THAT(pending, IsEmpty());
  // Quitting without a pause before it must schedule the reminders too.
  game.GetGame().Quit();
  EXPECT_THAT(pending, dueAfter(0));
}

TEST_F(BridgeTest, IosResultIsForThePurchaseUnderWay) {
  const auto send = [&](const char* method) {
    // Every callback names shop6, yet shop6 is never credited: what counts is the purchase the
    // game itself has under way.
    Scenes::PostMessage("IOSManager", method, "shop6");
    game.Step();
  };
  // No purchase has been started, so this success is for nothing.
  send("BuyProcuctSucessCallBack");
  IOSManager::Instance()->Pay("shop5");
  send("BuyProcuctFailedCallBack");
  IOSManager::Instance()->Pay("shop3");
  // Refused while shop3 is under way, so the callback that follows credits shop3 and leaves shop4
  // at 0.
  IOSManager::Instance()->Pay("shop4");
  send("Restore");

  EXPECT_FALSE(IOSManager::Instance()->isPay);
  for (const std::string bundle : {"shop3", "shop4", "shop5", "shop6"}) {
    EXPECT_EQ(UserData::Instance()->GetShopAdsCount(bundle), bundle == "shop3" ? 1 : 0) << bundle;
  }
}

TEST_F(BridgeTest, PayEndCountsOneVideoASecondLater) {
  AndroidManager& store = *AndroidManager::Instance();
  store.StartRoutine(store.PayEnd("shop6"));
  game.Wait(0.9f);
  EXPECT_EQ(UserData::Instance()->GetShopAdsCount("shop6"), 0);
  // Long enough for a second count to show, if the routine made one.
  game.Wait(2);
  EXPECT_EQ(UserData::Instance()->GetShopAdsCount("shop6"), 1);
}

TEST_F(BridgeTest, TheInstallTimeWaitsForTheServiceAndIsStoredOnce) {
  AndroidManager& store = *AndroidManager::Instance();
  const auto installed = [] { return RecordManager::GetStringRecord("AdjustEvent", "FirstInstall", ""); };
  store.StartRoutine(store.dealyUpLog());
  game.Wait(2.2f);
  EXPECT_EQ(installed(), "");
  // The routine has been waiting for this flag; until it is set nothing is stored.
  store.bFirebaseCheckDependenciesFinish = true;
  game.Wait(0.5f);
  // The clock starts at 1778155200, as the analytics test shows, and a little over two seconds
  // have passed.
  EXPECT_EQ(installed(), "1778155202");

  game.MoveClock(24 * 3600);
  store.StartRoutine(store.dealyUpLog());
  // No step is taken first: with the flag already set, the routine does its work as it starts. The
  // install time keeps its first value, while each day gets a launch record of its own.
  EXPECT_EQ(installed(), "1778155202");
  for (const char* day : {"Launch_20260507", "Launch_20260508"}) {
    EXPECT_TRUE(RecordManager::GetBoolRecord("AdjustEvent", day, false)) << day;
  }
}

TEST(DevelopingModeTest, TheHostsAnswerOpensTheLogInWhichQueuedEventsAreReplayed) {
  for (const bool dev : {false, true}) {
    GameDriver game({.dev = dev});
    game.HoldBoot();
    Settings::SetInt("Level_10", 1);
    Settings::SetInt("SignIn_2", 2);
    AndroidManager::Instance()->StartRoutine(AndroidManager::Instance()->SendEventQueue());
    // Events leave the queue one at a time, and SignIn_2 goes before Level_10 although it was
    // stored second. The next half second takes the other.
    game.Wait(1.2f);
    EXPECT_FALSE(Settings::Has("SignIn_2"));
    EXPECT_TRUE(Settings::Has("Level_10"));
    game.Wait(0.5f);
    EXPECT_FALSE(Settings::Has("Level_10"));

    const std::vector<std::string> logs = LogOutPutThread::GetLogFileNameList();
    // The queue is emptied in both modes, but a log file is written only when the host reports
    // developing mode.
    ASSERT_EQ(logs.size(), dev ? 1u : 0u);
    if (!dev) continue;
    EXPECT_THAT(LogOutPutThread::LoadLogContent(logs[0]),
                testing::ContainsRegex("发送缓存事件: SignIn_2\n.*SignIn_2\n.*Level_10\n"));
  }
}

TEST_F(BridgeTest, AnalyticsLinesHaveTheirFormat) {
  AliyunLog& log = *AliyunLog::Instance();
  UserData& user = *UserData::Instance();
  // The first call fixes regtime. The clock then moves 50 seconds, so the second call keeps
  // 1778155200 and gives 1778155250 as basetime.
  log.AlilogTimeFlagPre();
  game.MoveClock(50);
  user.SetUserLevel(1500);
  user.AddUserPropByID(2, 3);
  user.AddInfiniteLifeTime(1);

  EXPECT_EQ(log.AlilogTimeFlagPre(),
            fmt::format("regtime:1778155200|basetime:1778155250|versioncode:{}|city:--|maxlevelid:1500|",
                        Application::Version()));
  EXPECT_EQ(log.ChristmasLog(EMChristmasType::Share, "7"),
            "logtype:Christmasactlog|eventtype:Share|missionid:7|"
            "prop1:0|prop2:3|prop3:0|prop4:0|prop5:0|prop6:0|life:100|lifebox:0|coin:0|");
  EXPECT_EQ(log.GAGetCurLevel(12), "L-00012");
  // The level is added to a base that depends on the mode: 20000 + 1500 for a normal level and
  // 10000 + 1500 for a difficult one.
  EXPECT_EQ(AliyunLog::GetCurLevel(), 21500);
  UserDataDifficult::Instance()->isDifficultLevel = true;
  EXPECT_EQ(AliyunLog::GetCurLevel(), 11500);
}

}  // namespace
}  // namespace qm
