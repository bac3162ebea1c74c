/*
 * Exercises how deadlines are set, extended, pushed, cached and read back, first in a device
 * session with an empty key and then in a server session keyed by the signed-in user id. Server
 * tests begin with StartOnServer, which fills the key that their pushes and reads pass on. Canned
 * answers replace the server's to reach malformed and failed replies, while request counts and
 * task states tell a shared or cached answer from a new call.
 */
#include "content/catalogues/refresh_config.h"
#include "platform/cloud/cloud_error.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/time/sync_arena.h"
#include "playerdata/time/sync_date.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using platform::HttpResult;
using testing::IsEmpty;
using testing::SizeIs;

class DeadlinesTest : public support::PlayerTest {
 protected:
  void StartOnServer() {
    Start(Mode::Server);
    SignInToAccount();
    key = UserData::UserId();
  }

  // The payload goes in as text, so an answer is JSON holding a string of JSON.
  static void AnswerFunction(std::string name, std::string_view result) {
    AnswerWith(std::move(name), HttpResult::Answered(200, ToJson(DataTree::MakeMap({{"result", result}}))));
  }

  std::string key;
};

TEST_F(DeadlinesTest, DeviceDeadlinesAreSetInsideTheCall) {
  Restart(TotalSeconds(DateTime(2026, 1, 31, 15) - UtcNow()));
  Start(Mode::Device);
  // Seconds keep the time of day, while the longer periods land on midnight: two weeks from 31
  // January is 14 February, and one month is held to 28 February. The cast 4 yields the present
  // moment.
  const std::pair<PeriodConfig, DateTime> cases[] = {
      {{PeriodType::Second, 90}, DateTime(2026, 1, 31, 15, 1, 30)},
      {{PeriodType::Day, 1}, DateTime(2026, 2, 1)},
      {{PeriodType::Week, 2}, DateTime(2026, 2, 14)},
      {{PeriodType::Month, 1}, DateTime(2026, 2, 28)},
      {{static_cast<PeriodType>(4), 1}, LocalNow()},
  };
  for (const auto& [period, expected] : cases) {
    SynchronizableTime time(7);
    EXPECT_TRUE(time.UpdateTime("", period).IsDone());
    EXPECT_EQ(time.GetTime("").Result(), expected);
  }

  SynchronizableTime time(7);
  // A running deadline is extended, a passed one starts again from now: 90.7 + 60 gives 150 whole
  // seconds, while -10 gives 60 and not 50.
  for (const auto& [left, total] : {std::pair(90.7, 150), std::pair(-10.0, 60)}) {
    time.SetLocalTime(LocalNow().AddSeconds(left));
    time.AddTimeBySecond("", 60);
    EXPECT_EQ(time.DiffSeconds(), total);
  }
  EXPECT_THAT(RequestsTo("syncdate"), IsEmpty());
}

TEST_F(DeadlinesTest, ADeadlineInTheRepeatedHourIsNotDueEarly) {
  UseSummerTime();
  // 00:50 UTC is 02:50 in summer time. Twenty minutes later the clocks have gone back and show
  // 02:10, so comparing clock faces alone would call the deadline overdue.
  Restart(TotalSeconds(DateTime(2026, 10, 25, 0, 50) - UtcNow()));
  Start(Mode::Device);
  SynchronizableTime time(7);
  time.UpdateTimeBySecond("", 20 * 60);
  EXPECT_GT(time.LocalTime(), LocalNow());
  EXPECT_GT(time.DiffSeconds(), 0);
}

TEST_F(DeadlinesTest, PushesOfOneMomentShareACallForEachPeriod) {
  StartOnServer();
  const std::vector pushes = {SyncDate::PushSeconds(key, 1, 10), SyncDate::PushDays(key, 2, 1),
                              SyncDate::PushSeconds(key, 3, 30)};
  Await(WhenAll(pushes));
  EXPECT_THAT(RequestsTo("pushseconds"), SizeIs(1));
  EXPECT_THAT(RequestsTo("pushdays"), SizeIs(1));
  EXPECT_NEAR(pushes[0].Result(), 10, 1);
  // A push answers with the seconds left. A day ends at midnight, twelve hours from the test's
  // noon.
  EXPECT_NEAR(pushes[1].Result(), 12 * 3600, 5);
  EXPECT_NEAR(pushes[2].Result(), 30, 1);

  EXPECT_GT(Await(SyncDate::PushWeek(key, 4, 1)), 0);
  EXPECT_GT(Await(SyncDate::PushMonth(key, 5, 1)), 0);
  EXPECT_THAT(Await(SyncDate::Gets(key)), SizeIs(5));
  Await(SyncDate::Delete(key));
  EXPECT_EQ(Await(SyncDate::Get(key, 1)), -1);
  EXPECT_GT(Await(SyncArena::GetArena())->nextSeasonTime, LocalNow());
}

TEST_F(DeadlinesTest, AnswersOfTheWrongShape) {
  StartOnServer();
  // Id 1 is absent from the answer and gets 0, without spoiling the result of id 2.
  AnswerFunction("pushseconds", R"([{"id": 2, "seconds": 5}])");
  const std::vector pushes = {SyncDate::PushSeconds(key, 1, 10), SyncDate::PushSeconds(key, 2, 10)};
  EXPECT_EQ(Await(pushes[0]), 0);
  EXPECT_EQ(Await(pushes[1]), 5);
  AnswerFunction("arena-get", R"({"season": 3})");
  EXPECT_FALSE(Await(SyncArena::GetArena()));
  AnswerFunction("syncdate", "[1]");
  EXPECT_THROW(Await(SyncDate::Get(key, 1)), DataError);
  EXPECT_EQ(Await(SyncDate::PushDays(key, 1, 1)), 0);
  // One key that is not a number discards the whole answer, the valid entry 1 included.
  AnswerFunction("syncdate", R"({"1": 5, "x": 6})");
  EXPECT_THAT(Await(SyncDate::Gets(key)), IsEmpty());
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(DeadlinesTest, ServerAnswersAreTrustedForFiveSeconds) {
  StartOnServer();
  Await(SynchronizableTime(7).UpdateTimeBySecond(key, 600));  // Its deadline is gone before the answer comes.
  Restart(100);
  StartOnServer();
  Await(SynchronizableTime::CacheTimes(key));
  SynchronizableTime known(7);
  SynchronizableTime unknown(8);
  // An id the bulk read did not return counts as known to be absent: it resolves at once to the
  // start of today, and so is already due.
  EXPECT_EQ(unknown.GetTime(key).Result(), LocalNow().Date());
  Run(4.8);
  EXPECT_TRUE(known.GetTime(key).IsDone());
  // With the local time emptied, the difference comes from the cached answer: 600 less 100 shut
  // down and 4.8 run.
  known.SetLocalTime(DateTime());
  EXPECT_NEAR(known.DiffSeconds(), 495, 1.5);
  // 5.1 seconds after the bulk read the answer is too old, so the task has to wait for a request.
  Run(0.3);
  const Task<DateTime> stale = known.GetTime(key);
  EXPECT_FALSE(stale.IsDone());
  const DateTime before = Await(stale);

  SetNetworkUp(false);
  EXPECT_THROW(Await(known.UpdateTimeByDay(key, 1)), platform::CloudError);
  EXPECT_EQ(known.LocalTime(), before);
}

TEST_F(DeadlinesTest, AFailedBulkReadDoesNotMakeEverythingDue) {
  StartOnServer();
  EXPECT_TRUE(Await(UserData::Ins().UpdateLogin()));
  Restart(60);
  StartOnServer();
  AnswerWith("syncdate-gets", HttpResult::Unanswered("down"));
  // If the failure were cached as an empty answer, the login deadline would read as due and the
  // same day would count twice.
  Await(SynchronizableTime::CacheTimes(key));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_FALSE(Await(UserData::Ins().UpdateLogin()));
  EXPECT_EQ(UserData::LoginDay(), 1);
}

TEST_F(DeadlinesTest, ADayIsCountedOnceHoweverItsPushFails) {
  StartOnServer();
  AnswerWith("pushdays", HttpResult::Unanswered("down"));
  EXPECT_THROW(Await(UserData::Ins().UpdateLogin()), platform::CloudError);
  Restart(60);
  StartOnServer();
  AnswerFunction("pushdays", "[]");
  EXPECT_FALSE(Await(UserData::Ins().UpdateLogin()));
  ClearAnswer();
  EXPECT_FALSE(Await(UserData::Ins().UpdateLogin()));
  EXPECT_EQ(UserData::LoginDay(), 1);
  // The failed pushes must not move the next day: it is still the coming midnight, less the 60
  // seconds of the restart.
  EXPECT_NEAR(UserData::SecondsForNextDay(), 12 * 3600 - 60, 10);

  world->clock.Skip(12 * 3600);
  EXPECT_TRUE(Await(UserData::Ins().UpdateLogin()));
  EXPECT_EQ(UserData::LoginDay(), 2);
}

}  // namespace
}  // namespace korvel
