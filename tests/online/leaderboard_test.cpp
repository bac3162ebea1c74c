/*
 * Tests the score lists that the leaderboard client caches and the reports it keeps while there is
 * no connection. A load fills the list of a board and timespan, and further pages extend that same
 * list. Submitting a score drops the lists of its board, so the next load asks the server again. A
 * report that gets no answer waits in KeptScoreReports, even through a crash, until
 * SendKeptReports delivers it or a newer report of its board gets through.
 */
#include "online/leaderboard/leaderboard.h"

#include <csignal>

#include "online/leaderboard/kept_score_reports.h"
#include "online/online_test.h"
#include "platform/crypto.h"

namespace korvel {
namespace {

using namespace Leaderboard;
using enum LeaderboardTimespan;
using enum LeaderboardTimeForm;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// The metadata of the tests: {"IconId":1} is read back into this type by GetMetaObject.
struct Icon {
  int IconId = 0;
  FIELDS(Icon, (), IconId)
};

class Leaderboards : public OnlineTest {
 protected:
  // Scores of 10, 20 and so on.
  void AddPlayers(int count) {
    // Higher numbers rank higher: of 40 players, u40 leads with 400 and u2 is 39th with 20.
    for (int i = 1; i <= count; ++i)
      Await(LeaderboardRestAPI::ReportScoreAsync(fmt::format("u{}", i), "b", 10 * i, "", true));
  }
};

TEST_F(Leaderboards, ScoresGoEncipheredToARealServerAndPagesExtendAndStay) {
  UseServer();
  AddPlayers(59);
  SubmitScore("b", 305, true);
  // Left running while the same list is asked for again. Both calls share one request, which the
  // count of /top? confirms further down.
  const Task<ScoreListPtr> first = LoadTopScores("b", AllTime);
  const ScoreListPtr rows = Await(LoadTopScores("b", AllTime));
  EXPECT_EQ(first.Result(), rows);
  EXPECT_EQ(rows->size(), 25);
  EXPECT_FALSE(HasAllScores("b", AllTime, Current));

  // The first form field holds the enciphered report. Deciphered, it shows the prefixed board id
  // and every value as text.
  const backend::HttpFields form = backend::DecodeForm(RequestsTo("/report-v3?").back().body);
  EXPECT_EQ(platform::XxteaDecrypt(platform::Base64Decode(form.at(0).second).value(), "brontel-dev-key"),
            R"({"id":"brontel:b","score":"305","userId":"ann","metadata":"","override":"true"})");

  // Returns the new rows only, but also appends them to the list handed out before: 25, 25 and 10
  // make the 60 that rows holds in the end.
  EXPECT_EQ(Await(LoadMoreScores("b", AllTime))->size(), 25);
  EXPECT_EQ(Await(LoadMoreScores("b", AllTime))->size(), 10);
  // The short page of 10 marked the end, so this call sends nothing: the last /more? request is
  // still the one from row 50.
  EXPECT_THAT(*Await(LoadMoreScores("b", AllTime)), IsEmpty());
  EXPECT_TRUE(HasAllScores("b", AllTime, Current));
  ASSERT_EQ(rows->size(), 60);
  // The players u31 to u59 have 310 and more, which puts 29 of them ahead of 305.
  EXPECT_EQ(rows->at(29)->ToString(), "30:ann:305");
  EXPECT_EQ(Await(GetLeaderboardAsync("b", AllTime))->PlayerScore(), rows->at(29));
  EXPECT_EQ(RequestsTo("/top?").size(), 1);
  EXPECT_THAT(RequestsTo("/more?").back().url,
              EndsWith("more?id=brontel:b&userId=ann&timeSpan=3&timeForm=0&fromRow=50&maxRow=25"));

  server->Stop(SIGKILL);
  // Comes from the cache, as the server is gone.
  EXPECT_EQ(Await(LoadTopScores("b", AllTime)), rows);
  Await(SubmitScoreAsync("b", 1, "", true));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("HTTP ERROR ")));
  EXPECT_THAT(KeptScoreReports::Ins().Entries(), testing::SizeIs(1)) << "for want of a connection";
  // The report dropped the cached list although it failed, so this load has to ask the dead server
  // and ends in null.
  EXPECT_EQ(Await(LoadTopScores("b", AllTime)), nullptr);
}

class KeptReports : public Leaderboards {
 protected:
  // Drops what is cached first, so the value is the one the server holds. No row gives 0.
  std::uint64_t MyScore(const std::string& board = "b") {
    RemoveAllCached(board);
    const ScorePtr row = Await(LoadMyScore(board, AllTime));
    return row ? row->Value() : 0;
  }
  // As when the connection returns.
  void Reconnect() {
    SetNetworkUp(true);
    Await(LeaderboardRestAPI::SendKeptReports());
  }
  static const std::vector<KeptScoreReports::Entry>& Kept() { return KeptScoreReports::Ins().Entries(); }
  // Each report that fails is logged as an error once; sent again, it is not.
  void ExpectFailuresLogged(size_t count) {
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(count), testing::Each(StartsWith("HTTP ERROR "))));
  }
};

TEST_F(KeptReports, AReportWithoutAConnectionIsDeliveredWhenItReturnsEvenAfterACrash) {
  SubmitScore("b", 100, true);
  SetNetworkUp(false);
  Await(SubmitScoreAsync("b", 130, "", true));
  Await(SubmitScoreAsync("c", 7, "", true));
  // Tries both again without success: they stay kept and log no further error.
  Await(LeaderboardRestAPI::SendKeptReports());
  EXPECT_THAT(Kept(), testing::SizeIs(2)) << "while there is still no connection";
  ExpectFailuresLogged(2);
  Reconnect();
  EXPECT_EQ(MyScore(), 130);
  EXPECT_EQ(MyScore("c"), 7);
  EXPECT_THAT(Kept(), IsEmpty());

  SetNetworkUp(false);
  Await(SubmitScoreAsync("b", 150, "", true));
  // Takes the place of the 150, since a board keeps one report at most.
  Await(SubmitScoreAsync("b", 160, R"({"IconId":2})", true));
  ExpectFailuresLogged(2);
  // Nothing has been delivered yet, so what is kept afterwards can only have come from storage.
  Crash();
  Prepare();
  EXPECT_THAT(Kept(), testing::SizeIs(1)) << "only the newest of a board";
  Reconnect();
  EXPECT_EQ(MyScore(), 160);
  EXPECT_THAT(Kept(), IsEmpty());
  Restart();
  EXPECT_THAT(Kept(), IsEmpty()) << "a delivered report is not sent again";
}

TEST_F(KeptReports, AReportThatAKilledServerMissedReachesItOnceItIsBack) {
  UseServer();
  Await(SubmitScoreAsync("b", 130, "", true));
  server->Stop(SIGKILL);
  Await(SubmitScoreAsync("b", 160, "", true));
  ExpectFailuresLogged(1);
  // Runs on the folder of the killed server and so still has the 130, which shows that the 160 did
  // not arrive. Its address may differ, hence the new setting.
  server.emplace(BackendFolder());
  Configure([url = server->Url()](platform::Settings& settings) { settings.backendUrl = url; });
  EXPECT_EQ(MyScore(), 130);
  // The load above got through but did not send the kept report; this call does.
  Await(LeaderboardRestAPI::SendKeptReports());
  EXPECT_EQ(MyScore(), 160);
  EXPECT_THAT(Kept(), IsEmpty());
}

TEST_F(KeptReports, ANewerReportThatGetsThroughDropsTheKeptOneAndSendsTheOthers) {
  SetNetworkUp(false);
  Await(SubmitScoreAsync("b", 130, "", true));
  Await(SubmitScoreAsync("c", 7, "", true));
  ExpectFailuresLogged(2);
  SetNetworkUp(true);
  Await(SubmitScoreAsync("b", 160, "", true));
  // SubmitScoreAsync does not wait for the kept reports of other boards, so they get a few frames
  // to go out.
  for (int frame = 0; frame < 4; ++frame) Step();
  EXPECT_THAT(Kept(), IsEmpty());
  EXPECT_EQ(MyScore(), 160);
  EXPECT_EQ(MyScore("c"), 7);
  // The four are 130 for b and 7 for c without a connection, then 160 for b and 7 for c again.
  EXPECT_EQ(RequestsTo("/report-v3?").size(), 4) << "the older one of b stays unsent";
}

TEST_F(KeptReports, AReportThatTheServerRefusesIsNotKept) {
  // A 400 is still an answer, unlike a lost connection, so the report is given up and logged.
  Answer("/report-v3", "{}", 400);
  Await(SubmitScoreAsync("b", 130, "", true));
  EXPECT_THAT(Kept(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("HTTP ERROR HTTP/1.1 400")));
}

// A host's server with a key of its own refuses every score of a player who was not given it, so the ranking screen
// must be able to say why the player is on no board, and stop saying it once a score gets through.
TEST_F(KeptReports, AKeyThatIsNotTheServersIsToldUntilAScoreGetsThrough) {
  UseServer();
  Configure([](platform::Settings& settings) { settings.leaderboardKey = "not-the-servers-key"; });
  Await(SubmitScoreAsync("b", 130, "", true));
  EXPECT_TRUE(LeaderboardRestAPI::KeyRefused());
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("HTTP ERROR HTTP/1.1 403")));
  EXPECT_THAT(Kept(), IsEmpty()) << "sent again, it would be refused again";
  EXPECT_EQ(MyScore(), 0);

  SetNetworkUp(false);
  // Kept under the wrong key, yet delivered once the right one is set: a kept report is enciphered
  // when it is sent, not when it is stored.
  Await(SubmitScoreAsync("b", 135, "", true));
  ExpectFailuresLogged(1);
  EXPECT_TRUE(LeaderboardRestAPI::KeyRefused()) << "no answer says nothing of the key";

  Configure([](platform::Settings& settings) { settings.leaderboardKey = "brontel-dev-key"; });
  Reconnect();
  EXPECT_FALSE(LeaderboardRestAPI::KeyRefused());
  EXPECT_EQ(MyScore(), 135);
}

TEST_F(Leaderboards, TheLastRankOutlivesAReport) {
  AddPlayers(30);
  // -1 means that no rank is known yet.
  EXPECT_EQ(GetLastRank("b", AllTime), -1);
  EXPECT_EQ(Await(LoadMyScore("b", AllTime)), nullptr);
  SubmitScore("b", 5, true);
  // A score of 5 is below the 10 of u1, the lowest of the other 30.
  EXPECT_EQ(Await(LoadMyScore("b", AllTime))->Rank(), 31);
  EXPECT_TRUE(HaveMyScore("b", AllTime));
  const ScoreListPtr around = Await(LoadCenterScores("b", AllTime, 50));
  EXPECT_EQ(around->size(), 21);
  // The cached list is given back although another number of rows is asked for.
  EXPECT_EQ(Await(LoadCenterScores("b", AllTime, 30)), around);

  // The largest score must survive the way to the server and back. The report drops the cached
  // row, but the last rank stays 31 until the next load brings 1.
  SubmitScore("b", UINT64_MAX, true);
  EXPECT_FALSE(HaveMyScore("b", AllTime));
  EXPECT_EQ(GetLastRank("b", AllTime), 31);
  EXPECT_EQ(Await(LoadMyScore("b", AllTime))->Value(), UINT64_MAX);
  EXPECT_EQ(GetLastRank("b", AllTime), 1);
}

TEST_F(Leaderboards, NameAndIconChangeAtOnceInTheRunningPeriodAndReachTheServer) {
  Await(SubmitScoreAsync({"b", "c"}, 5, R"({"IconId":1})", true));
  // A week later the first report belongs to last week and the next one opens a new period.
  world->clock.Skip(7 * 24 * 3600);
  SubmitScore("b", 6, true);
  const ScorePtr row = Await(LoadTopScores("b", Weekly))->at(0);
  const ScorePtr lastWeek = Await(LoadMyLastScore("b", Weekly));
  // The second report named no metadata, yet its row still shows the icon of the first.
  EXPECT_EQ(row->GetMetaObject<Icon>()->IconId, 1);

  const Icon icon{3};
  // Changes rows that are already handed out, without a new load. Last week's row keeps its empty
  // name, so only its rank, id and score appear below.
  UpdateUserData({"b", "c"}, &icon);
  EXPECT_EQ(row->UserName(), "Ann");
  EXPECT_EQ(row->GetMetaObject<Icon>()->IconId, 3);
  EXPECT_EQ(lastWeek->ToString() + lastWeek->UserName(), "1:ann:5");
  // With empty metadata there is nothing to wait for; a null object throws instead.
  EXPECT_TRUE(UpdateMetaData("b", "").IsDone());
  EXPECT_THROW(UpdateMetaData<Icon>("b", nullptr), NullReferenceError);

  // No list of c was loaded before, so this row shows what the server has stored.
  const ScorePtr stored = Await(LoadScores("c", AllTime, 0, 5))->at(0);
  EXPECT_EQ(stored->UserName() + stored->Metadata(), R"(Ann{"IconId":3})");
}

TEST_F(Leaderboards, ARangeIsCompleteAtItsFirstShortPage) {
  AddPlayers(40);
  // 20 to 360 covers u2 to u36, which is 35 rows: a full page of 25, then a short one of 10 that
  // completes the range. Ranks still count the whole board.
  const ScoreListPtr rows = Await(LoadScoresByRange("b", 20, 360));
  EXPECT_FALSE(HasAllScoresByRange("b", 20, 360));
  EXPECT_EQ(Await(LoadMoreScoresByRange("b", 20, 360))->size(), 10);
  EXPECT_TRUE(HasAllScoresByRange("b", 20, 360));
  EXPECT_EQ(rows->back()->ToString(), "39:u2:20");
}

TEST_F(Leaderboards, ANextPageIsDiscardedIfAReportDroppedItsList) {
  AddPlayers(30);
  const ScoreListPtr top = Await(LoadTopScores("b", AllTime));
  const ScoreListPtr range = Await(LoadScoresByRange("b", 0, 999));
  // Both pages are under way when the report drops the lists they belong to. Their rows are thrown
  // away, so neither the old lists nor the fresh one grow beyond 25.
  const std::vector more{LoadMoreScores("b", AllTime), LoadMoreScoresByRange("b", 0, 999)};
  SubmitScore("b", 1, true);
  const ScoreListPtr fresh = Await(LoadTopScores("b", AllTime));
  for (const auto& load : more) EXPECT_THAT(*Await(load), IsEmpty());
  for (const auto& rows : {top, range, fresh}) EXPECT_EQ(rows->size(), 25);
}

TEST_F(Leaderboards, FailuresAndJunkEndEveryLoad) {
  AddPlayers(30);
  // Loaded while answers are still good, so that LoadMoreScores below has a list to extend.
  Await(LoadTopScores("b", Monthly));
  // A body that is no JSON, JSON without scores, and a failed status must all end the same way.
  for (const auto& [body, status] : {std::pair("<html>", 200), {R"({"code":7})", 200}, {"{}", 500}}) {
    Answer("/leaderboard/", body, status);
    const Task<ScoreListPtr> first = LoadTopScores("b", AllTime);
    // Both callers that share the request must be released, each with null.
    EXPECT_EQ(Await(LoadTopScores("b", AllTime)), nullptr);
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_EQ(Await(LoadMyScore("b", AllTime)), nullptr);
    // On failure these give an empty list, where LoadTopScores and LoadMyScore give null.
    for (const auto& load : {LoadCenterScores("b", AllTime, 9), LoadScoresByRange("b", 1, 2),
                             LoadScores("b", AllTime, 0, 1), LoadMoreScores("b", Monthly)}) {
      EXPECT_THAT(*Await(load), IsEmpty());
    }
  }
  // The failed next page counts as the end of the list, so it is not asked for again.
  EXPECT_TRUE(HasAllScores("b", Monthly, Current));

  // An empty object is a valid answer without scores and gives an empty list, not null.
  Answer("/leaderboard/", "{}");
  EXPECT_THAT(*Await(LoadTopScores("b", AllTime)), IsEmpty());
  // The null entry is passed over, and unreadable metadata gives a null object while the row
  // itself stays usable.
  Answer("/leaderboard/", R"({"scores":[null,{"userId":"ann","metadata":"junk"}]})");
  EXPECT_EQ(Await(LoadMyScore("b", AllTime))->GetMetaObject<Icon>(), nullptr);
}

}  // namespace
}  // namespace korvel
