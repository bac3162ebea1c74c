/*
 * Puts the same 1,500 random reports through the score table and through a model that keeps the
 * whole board in one sorted vector, then demands the same answers of both. Pages and the rows
 * around a user are compared as text of the form rank:user:value, counts above a value as numbers.
 * A second test writes a version 1 database by hand, opens it through the router and checks that
 * ranks and ties survive the upgrade and that new reports still sort among the old rows.
 */
#include "backend/leaderboard/score_table.h"

#include <algorithm>
#include <random>

#include "backend/base/database.h"
#include "backend/base/schema.h"
#include "backend/fixture.h"

namespace backend::test {
namespace {

using testing::ElementsAre;

// What a board must show: the highest first, and of equal scores the one that reached it first.
class Model {
 public:
  void Report(const std::string& user, std::uint64_t value, bool overrides) {
    const auto old = std::ranges::find(rows, user, &Row::user);
    // A user holding 9 who reports 9 again, or 5 without the override, keeps both the row and its
    // place among equals. Only a value that really changes counts as a new arrival.
    if (old != rows.end() && (old->value == value || (old->value > value && !overrides))) return;
    if (old != rows.end()) rows.erase(old);
    rows.push_back({user, value, ++arrivals});
    // The new row stands last, and the sort is stable, so it ends up behind the rows of equal
    // value that were there before it.
    std::ranges::stable_sort(rows, std::greater{}, &Row::value);
  }

  std::vector<std::string> Page(std::int64_t from, int count) const {
    std::vector<std::string> page;
    for (std::int64_t row = from; row < std::min<std::int64_t>(from + count, std::ssize(rows)); ++row)
      page.push_back(Describe(row));
    return page;
  }

  std::vector<std::string> Around(const std::string& user, int count) const {
    const auto own = std::ranges::find(rows, user, &Row::user);
    if (own == rows.end()) return {};
    const std::int64_t row = own - rows.begin();
    // Centres the user, then shifts the window to stay on the board. With 10 rows and a count of
    // 5, row 9 would start at 7, but 10 - 5 makes it 5. With 3 rows the start would be -2, so it
    // becomes 0 and all three are shown.
    return Page(std::max<std::int64_t>(0, std::min(row - count / 2, std::ssize(rows) - count)), count);
  }

  std::int64_t CountAbove(std::uint64_t value) const {
    return std::ranges::count_if(rows, [&](const Row& row) { return row.value > value; });
  }

  std::int64_t Size() const { return std::ssize(rows); }

 private:
  struct Row {
    std::string user;
    std::uint64_t value;
    int arrival;
  };

  std::string Describe(std::int64_t row) const {
    return fmt::format("{}:{}:{}", row + 1, rows[row].user, rows[row].value);
  }

  std::vector<Row> rows;
  int arrivals = 0;
};

std::vector<std::string> Described(const std::vector<ScoreRow>& rows) {
  std::vector<std::string> described;
  for (const ScoreRow& row : rows) described.push_back(fmt::format("{}:{}:{}", row.rank, row.userId, row.value));
  return described;
}

class ScoreTableTest : public testing::Test {
 protected:
  ScoreTableTest() {
    EnsureSchema(database, [] {});
  }

  Ranking Board() {
    return database.Read([&] { return scores.Find("b", TimeSpan::AllTime, TimeForm::Current, now); });
  }

  // Must stay ahead of the score table, whose initialiser uses it, since members are built in the
  // order of their declaration.
  Database database{Database::kInMemory};
  ScoreTable scores{database, Calendar(TimeZone())};
  Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
};

// Scores crowd together and spread to both ends of the range, where the bands' signs and edges are.
TEST_F(ScoreTableTest, PagesRanksAndRangesAgreeWithTheWholeBoardSorted) {
  const std::vector<std::uint64_t> edges = {
      0, 1, 15, 16, (std::uint64_t{1} << 63) - 1, std::uint64_t{1} << 63, UINT64_MAX - 1, UINT64_MAX};
  // The seed is fixed, so that a failure comes back with the same reports.
  std::mt19937_64 random(7);
  Model model;
  for (int report = 0; report < 1500; ++report) {
    const std::string user = fmt::format("u{}", random() % 300);
    // A quarter of the reports take an edge value, the others one of the 40 values from 1000 to
    // 1039. With up to 300 users on so few values, ties are common.
    const std::uint64_t value = random() % 4 == 0 ? edges[random() % edges.size()] : 1000 + random() % 40;
    const bool overrides = random() % 3 == 0;
    model.Report(user, value, overrides);
    database.Write([&] { scores.Report("b", user, value, overrides, now); });
  }
  const Ranking board = Board();
  ASSERT_EQ(board.size, model.Size());
  database.Read([&] {
    // Steps of 7 with pages of 9 make neighbouring pages overlap by two rows, and the last start
    // may lie past the end, where the model's page is empty.
    for (std::int64_t from = 0; from <= model.Size() + 1; from += 7)
      ASSERT_EQ(Described(scores.Page(board, from, 9)), model.Page(from, 9)) << "from row " << from;
    for (int user = 0; user < 300; user += 11) {
      const std::string id = fmt::format("u{}", user);
      ASSERT_EQ(Described(scores.Around(board, id, 5)), model.Around(id, 5)) << id;
    }
    for (const std::uint64_t value : {std::uint64_t{999}, std::uint64_t{1020}, edges[3], edges[4], edges[5], edges[7]})
      ASSERT_EQ(scores.CountAbove(board, value), model.CountAbove(value)) << value;
    // A band that no score is in any more is gone, rather than kept at nought.
    EXPECT_EQ(database.Integer("SELECT count(*) FROM score_bands WHERE count < 1"), 0);
  });
}

// A board stored before its bands were counted.
TEST(ScoreTableUpgrade, ABoardOfAnEarlierVersionKeepsItsRanks) {
  const TemporaryFolder folder;
  {
    Database old(folder.Path() / "backend.sqlite");
    old.Write([&] {
      // Only the first schema script runs, and the version is set to 1, so the router finds the
      // tables as they stood then.
      old.RunScript(SchemaScripts().front().c_str());
      // The stored numbers are the scores less 2^63: 'low' and 'tied' have 5, 'high' 9 and 'least'
      // 2. Signed order in the table is thus the order of the unsigned scores.
      old.RunScript(
          "INSERT INTO rankings VALUES (1, 'g:b', 3, 0, 4);"
          "INSERT INTO scores (ranking, user, value) VALUES (1, 'low', -9223372036854775803), "
          "(1, 'high', -9223372036854775799), (1, 'tied', -9223372036854775803), (1, 'least', -9223372036854775806);"
          "PRAGMA user_version = 1;");
    });
  }
  // Setting the old file aside and starting afresh would be a failure here, even if the router
  // then answered.
  Router router({.dataFolder = folder.Path(), .onDatabaseReplaced = [](const std::filesystem::path& kept) {
                   ADD_FAILURE() << "set aside as " << kept;
                 }});
  const Client client([&](const HttpRequest& request) { return router.Handle(request); });
  const auto rows = [&](const std::string& action, const std::string& query) {
    std::vector<std::string> described;
    const Json page = client.Page(action, query);
    for (const Json& row : page.at("scores"))
      described.push_back(fmt::format("{}:{}", row["rank"].dump(), row["userId"].get<std::string>()));
    return described;
  };
  EXPECT_THAT(rows("center", "userId=least&maxRow=2"), ElementsAre("3:tied", "4:least"));
  client.Report("least", 6);
  // The 6 lifts 'least' over both fives but not over the 9, while 'low' stays ahead of 'tied'.
  EXPECT_THAT(rows("top", ""), ElementsAre("1:high", "2:least", "3:low", "4:tied"));
}

}  // namespace
}  // namespace backend::test
