/*
 * Exercises the document endpoints through a client: single reads, listings, commits, batchGet and
 * runQuery, judging replies by status, reason and content. One fixture signs up two users and
 * holds the request builders, and a second one extends it with large writes for the storage
 * budgets. Most tests commit as one user, then read or query to see what was kept or refused.
 * Restart shows what outlives the running backend, and the tests that look into the database file
 * reset the router before they open it. The query helpers further down build JSON that the
 * fixture's query method wraps and sends.
 */
#include "backend/base/database.h"
#include "backend/documents/document_table.h"
#include "backend/documents/storage_budget.h"
#include "backend/fixture.h"

namespace backend::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Documents : public BackendTest {
 protected:
  // Reads as ann, so it serves only for paths that she may read.
  Json Fields(const std::string& path) const { return client.Get(kDocuments + "/" + path, ann).Parsed()["fields"]; }

  // A commit of one Set with a mask added, on ann's own document. The mask's paths separate names
  // by dots, and a name that itself contains a dot stands in backticks.
  Reply Merge(const Json& fields, const std::vector<std::string>& mask) const {
    Json write = Set(own, fields);
    write["updateMask"]["fieldPaths"] = mask;
    return client.Commit(ann, {write});
  }

  // The part after the last slash, so a name ending in "/User-Profiles/z" gives "z".
  static std::string IdOf(const Json& document) {
    const std::string name = document.at("name");
    return name.substr(name.rfind('/') + 1);
  }

  // Splits the collection's path at its last slash: "Actions-Battle/10/list" is asked of the
  // parent "/Actions-Battle/10" with the collectionId "list". A refused query gives its reason as
  // the only element, so one comparison covers both the answers and the refusals.
  std::vector<std::string> Query(const Json& structured, const std::string& collection = "User-Profiles") const {
    const size_t slash = collection.rfind('/');
    const std::string parent = slash == std::string::npos ? "" : "/" + collection.substr(0, slash);
    Json query = structured;
    // For a path without a slash, npos + 1 wraps round to 0 and the whole path is the
    // collectionId.
    query["from"] = {{{"collectionId", collection.substr(slash + 1)}}};
    const Reply reply = client.Post(kDocuments + parent + ":runQuery", Json{{"structuredQuery", query}}.dump(), ann);
    if (reply.status != 200) return {reply.Reason()};
    std::vector<std::string> ids;
    // Answers without a document are passed over, so a query that finds nothing gives an empty
    // list.
    for (const Json& answer : reply.Parsed())
      if (answer.contains("document")) ids.push_back(IdOf(answer.at("document")));
    return ids;
  }

  // Unlike Query, this checks no status and expects a document in each answer: at() throws on one
  // without. Use it only where the query is accepted and finds something.
  std::vector<std::string> QueryProfiles(const std::vector<std::pair<std::string, std::string>>& order,
                                         int limit) const {
    Json query = {{"from", {{{"collectionId", "User-Profiles"}}}}, {"limit", limit}};
    for (const auto& [field, direction] : order)
      query["orderBy"].push_back({{"field", {{"fieldPath", field}}}, {"direction", direction}});
    std::vector<std::string> ids;
    for (const Json& answer :
         client.Post(kDocuments + ":runQuery", Json{{"structuredQuery", query}}.dump(), ann).Parsed())
      ids.push_back(IdOf(answer.at("document")));
    return ids;
  }

  const User ann = client.SignUp();
  const User bob = client.SignUp();
  // Built from ann.id, so it must stay declared after ann: members are initialised in the order of
  // their declaration.
  const std::string own = "Users/" + ann.id;
};

TEST_F(Documents, EveryKindOfValueComesBackAsItWentIn) {
  // Values at the edges: the least 64-bit integer, which travels as a string, a NaN, also a string
  // and so equal to itself when compared, and a text with a null character inside, which would be
  // cut short if it were handled as a C string.
  const Json fields = Json::parse(R"({
    "null": {"nullValue": null}, "bool": {"booleanValue": false}, "min": {"integerValue": "-9223372036854775808"},
    "real": {"doubleValue": 0.1}, "nan": {"doubleValue": "NaN"}, "text": {"stringValue": "a\u0000é"},
    "early": {"timestampValue": "0001-01-01T00:00:00.000000Z"}, "late": {"timestampValue": "9999-12-31T23:59:59.999999Z"},
    "list": {"arrayValue": {"values": [{"mapValue": {"fields": {}}}]}}})");
  ASSERT_EQ(client.Commit(ann, {Set(own, fields)}).status, 200);
  // The values must then come from what was stored, not from anything the running backend holds.
  Restart();

  const Json names = {{"documents", {kNames + own, kNames + "User-Profiles/nobody"}}};
  const Json answers = client.Post(kDocuments + ":batchGet", names.dump(), ann).Parsed();
  // The answers come in the order of the names asked for, and a missing document is an answer of
  // its own instead of failing the whole request.
  EXPECT_EQ(answers[0]["found"]["fields"], fields);
  EXPECT_EQ(answers[1]["missing"], kNames + "User-Profiles/nobody");
}

TEST_F(Documents, AReplacedDocumentKeepsTheTimeItWasMade) {
  ASSERT_EQ(client.Commit(ann, {Set(own, {{"Gold", Integer(1)}})}).status, 200);
  // Moves the tests' clock, which stood at 12:00, so the second write falls at 12:30. Without this
  // both times would be equal and a lost creation time would not show.
  now += std::chrono::minutes(30);
  ASSERT_EQ(client.Commit(ann, {Set(own, {{"Gold", Integer(2)}})}).status, 200);
  const Json document = client.Get(kDocuments + "/" + own, ann).Parsed();
  EXPECT_EQ(document["createTime"], "2026-01-31T12:00:00.000000Z");
  EXPECT_EQ(document["updateTime"], "2026-01-31T12:30:00.000000Z");
  EXPECT_EQ(document["fields"]["Gold"], Integer(2));
}

// Four paths, four outcomes. "Items" was null and becomes a map to hold the new value. "Arena.Old"
// is in the mask but not in the fields, so it is removed while "Level" stays. "Never.There" exists
// on neither side and leaves no empty parent behind. "Unmasked" is sent but not in the mask, so it
// is ignored.
TEST_F(Documents, AMaskChangesOnlyItsPathsAndMakesMapsOfNullParents) {
  client.Commit(
      ann,
      {Set(own, {{"Items", {{"nullValue", nullptr}}}, {"Arena", Map({{"Level", Integer(1)}, {"Old", Integer(2)}})}})});
  const Json items = Map({{"a.b", Map({{"n", Integer(5)}})}});
  ASSERT_EQ(Merge({{"Items", items}, {"Unmasked", Integer(9)}}, {"Items.`a.b`.n", "Arena.Old", "Never.There"}).status,
            200);
  EXPECT_EQ(Fields(own), (Json{{"Items", items}, {"Arena", Map({{"Level", Integer(1)}})}}));
}

TEST_F(Documents, ACommitIsAllOrNothing) {
  // Demands that a document exist which was never written, hence 404.
  Json needsDocument = Set("User-Profiles/none", Json::object());
  needsDocument["currentDocument"]["exists"] = true;
  Json transforms = Set(own, Json::object());
  // Even an empty list of transforms is refused, with 501.
  transforms["updateTransforms"] = Json::array();
  // Each is wrong in one way: a path of another account, a collection in place of a document, a
  // ".." in the path, an integer one above the 64-bit maximum, a 30th of February, and a bare 3
  // without its value type.
  const std::pair<Json, int> spoilers[] = {
      {needsDocument, 404},
      {transforms, 501},
      {Set("Users/" + bob.id, Json::object()), 403},
      {Set("Users", Json::object()), 400},
      {Set("Users/../User-Profiles/x", Json::object()), 400},
      {Set(own, {{"n", {{"integerValue", "9223372036854775808"}}}}), 400},
      {Set(own, {{"t", {{"timestampValue", "2026-02-30T00:00:00Z"}}}}), 400},
      {Set(own, {{"bare", 3}}), 400},
  };
  for (const auto& [spoiler, status] : spoilers) {
    // The good write comes first, so a commit that applied its writes one by one and stopped at
    // the bad one would leave it behind. The read after it must find nothing, in each round, as no
    // round may write this document.
    EXPECT_EQ(client.Commit(ann, {Set(own, {{"n", Integer(1)}}), spoiler}).status, status) << spoiler;
    EXPECT_EQ(client.Get(kDocuments + "/" + own, ann).status, 404) << spoiler;
  }
}

// Each request carries 600,000 characters and passes by itself; only the merged document, with
// 1,200,000, is too large. The limit must therefore be checked on the result of the merge, not on
// what was sent.
TEST_F(Documents, MergingCannotGrowADocumentWithoutBound) {
  const Json big = Text(std::string(600'000, 'x'));
  EXPECT_EQ(Merge({{"a", big}}, {"a"}).status, 200);
  EXPECT_EQ(Merge({{"b", big}}, {"b"}).status, 400);
}

TEST_F(Documents, AShortRequestCannotCauseEndlessWork) {
  const Json big = {{"a", Text(std::string(900'000, 'x'))}};
  // The same fields are refused for a profile and accepted for the user's own document, so the two
  // kinds of path have different size limits.
  EXPECT_EQ(client.Commit(ann, {Set("User-Profiles/" + ann.id, big)}).status, 400);
  ASSERT_EQ(client.Commit(ann, {Set(own, big)}).status, 200);
  // 20 times 900,000 characters is 18,000,000, above the 16,777,216 bytes of 16 MiB. Naming one
  // document again and again counts each time, though the request itself is short.
  const Json sameAgain = {{"documents", std::vector(20, kNames + own)}};
  EXPECT_THAT(client.Post(kDocuments + ":batchGet", sameAgain.dump(), ann).Reason(), testing::HasSubstr("16 MiB"));

  // Copied for each mention, this list would take minutes.
  Json list;
  list["arrayValue"]["values"] = std::vector(5'000, Integer(1));
  // 50,000 mentions of a list of 5,000 values would make 250 million copies.
  EXPECT_EQ(Merge({{"a", list}}, std::vector<std::string>(50'000, "a")).status, 200);
}

TEST_F(Documents, AQueryAnswersAFixedNumberOfDocumentsAtMost) {
  std::vector<Json> writes;
  // The bound is inclusive, so there is one profile more than a query may answer and the cut can
  // be seen.
  for (int n = 0; n <= kMaxQueryRows; ++n)
    writes.push_back(Set("User-Profiles/p" + std::to_string(n), {{"Elo", Integer(n)}}));
  ASSERT_EQ(client.Commit(ann, writes).status, 200);
  // Holds only while kMaxQueryRows is at most 1000; above that the query's own limit would decide.
  // The query after it names no limit and must meet the same cap.
  EXPECT_EQ(std::ssize(QueryProfiles({{"Elo", "DESCENDING"}}, 1000)), kMaxQueryRows);
  const Json unlimited =
      client.Post(kDocuments + ":runQuery", R"({"structuredQuery":{"from":[{"collectionId":"User-Profiles"}]}})", ann)
          .Parsed();
  EXPECT_EQ(std::ssize(unlimited), kMaxQueryRows);
}

TEST_F(Documents, AQueryLimitMustBePositive) {
  // A limit may be a bare number or an object with a "value", and both forms must be checked.
  for (const Json& limit : {Json(-1), Json(0), Json{{"value", 0}}, Json{{"value", -5}}}) {
    const Json query = {{"structuredQuery", {{"from", {{{"collectionId", "User-Profiles"}}}}, {"limit", limit}}}};
    const Reply reply = client.Post(kDocuments + ":runQuery", query.dump(), ann);
    EXPECT_EQ(reply.status, 400) << limit;
    EXPECT_EQ(reply.Parsed()["error"]["status"], "INVALID_ARGUMENT") << limit;
    EXPECT_THAT(reply.Reason(), HasSubstr("limit")) << limit;
  }
}

class StorageBudget : public Documents {
 protected:
  // Four of these fit in a budget, a fifth does not.
  Reply WriteLarge(const User& user, const std::string& path, size_t size = 900'000) const {
    // The size is the length of the one text, not of the whole document, so tests near the budget
    // leave some margin.
    return client.Commit(user, {Set(path, {{"a", Text(std::string(size, 'x'))}})});
  }

  // These lie below the user's own document and draw on the same budget as it does.
  std::string Save(int number) const { return own + "/Saves/" + std::to_string(number); }
};

TEST_F(StorageBudget, AnAccountsOwnDocumentsAreRefusedPastItsBudget) {
  for (int number = 0; number < 4; ++number) ASSERT_EQ(WriteLarge(ann, Save(number)).status, 200) << number;
  // Leaves less room than a small write takes.
  ASSERT_EQ(WriteLarge(ann, Save(9), kStorageBudgetBytes - 4 * 900'000 - 40'000).status, 200);
  // With four large saves and the filler stored, at most 40,000 bytes are left. The first write
  // needs 900,000 and the second 50,000, so even a modest one fails, and on another path than the
  // saves.
  for (const Reply& reply : {WriteLarge(ann, Save(4)), WriteLarge(ann, own, 50'000)}) {
    EXPECT_EQ(reply.status, 400);
    EXPECT_THAT(reply.Reason(), testing::HasSubstr("storage budget"));
  }
  EXPECT_EQ(client.Get(kDocuments + "/" + own, ann).status, 404);
  // Shrinking is never refused, and the profiles and matches are counted apart.
  EXPECT_EQ(client.Commit(ann, {Set(Save(9), Json::object())}).status, 200);
  EXPECT_EQ(WriteLarge(ann, "User-Profiles/" + ann.id, 50'000).status, 200);
  // Another account is not held back.
  EXPECT_EQ(WriteLarge(bob, "Users/" + bob.id).status, 200);

  // What was used must be known after a restart too. Save 9 is now almost empty, but four large
  // saves remain and a fifth is still too much until one of them is deleted.
  Restart();
  EXPECT_EQ(WriteLarge(ann, Save(4)).status, 400);
  EXPECT_EQ(client.Commit(ann, {Delete(Save(1))}).status, 200);
  EXPECT_EQ(WriteLarge(ann, Save(4)).status, 200);
}

TEST_F(StorageBudget, TheProfilesAndMatchesThatAnAccountWritesHaveABudgetOfTheirOwn) {
  // Each round writes a new match of 60,000 characters, and the first reply other than 200 ends
  // the loop with the number that fitted.
  int written = 0;
  while (WriteLarge(ann, "Actions-Battle/10/list/m" + std::to_string(written), 60'000).status == 200) ++written;
  const int whole = kStorageBudgetBytes / 60'000;
  // One either way, as the division counts the texts alone.
  EXPECT_NEAR(written, whole, 1);
  // Another collection than the one that filled the budget, so the refusal shows that profiles and
  // matches draw on the same one.
  const Reply refused = WriteLarge(ann, "User-Profiles/ownerless", 60'000);
  EXPECT_EQ(refused.status, 400);
  EXPECT_THAT(refused.Reason(), testing::HasSubstr("storage budget"));
  EXPECT_EQ(client.Get(kDocuments + "/User-Profiles/ownerless", ann).status, 404);

  EXPECT_EQ(WriteLarge(ann, own).status, 200);
  // Whoever replaces a match pays for it.
  EXPECT_EQ(WriteLarge(bob, "Actions-Battle/10/list/m0", 60'000).status, 200);
  // The very write that was refused before. It fits now because bob's replacement of m0 moved that
  // match's cost from ann to him.
  EXPECT_EQ(WriteLarge(ann, "User-Profiles/ownerless", 60'000).status, 200);
}

TEST_F(StorageBudget, DeletingGivesBackAllThatWritingTook) {
  const std::vector<Json> writes = {Set(own, {{"n", Integer(1)}}), Set(Save(1), {{"n", Integer(1)}}),
                                    Set("User-Profiles/" + ann.id, {{"Elo", Integer(3)}}),
                                    Set("Actions-Battle/10/list/m", {{"UserId", Text(ann.id)}})};
  ASSERT_EQ(client.Commit(ann, writes).status, 200);
  // Makes the save larger than when it was created, so deleting it must give back the present size
  // and not the first.
  ASSERT_EQ(client.Commit(ann, {Set(Save(1), {{"n", Text("longer")}})}).status, 200);
  ASSERT_EQ(client.Commit(ann, {Delete(own), Delete(Save(1)), Delete("User-Profiles/" + ann.id)}).status, 200);
  // Bob deletes a match that ann wrote, and the space must go back to her, not to him.
  ASSERT_EQ(client.Commit(bob, {Delete("Actions-Battle/10/list/m")}).status, 200);
  router.reset();
  // Counts rows, not bytes: an account with nothing stored must have no row left, not one that
  // stands at zero.
  EXPECT_EQ(Database(folder.Path() / "backend.sqlite").Integer("SELECT count(*) FROM storage_use"), 0);
}

TEST_F(StorageBudget, AnOlderDatabaseKeepsItsDocumentsAndLearnsWhoPaidForThem) {
  for (int number = 0; number < 4; ++number) ASSERT_EQ(WriteLarge(ann, Save(number)).status, 200) << number;
  const std::string profile = "User-Profiles/" + ann.id;
  // A small profile beside the saves, so both of ann's budgets have something for the upgrade to
  // count.
  ASSERT_EQ(WriteLarge(ann, profile, 100).status, 200);
  router.reset();
  // Turns the file back into an older one while no router is there, so the Restart below has to
  // upgrade it.
  Database(folder.Path() / "backend.sqlite").RunScript(kBackToVersion2.c_str());

  bool replaced = false;
  // Set before Restart, so that it is in place when the database is opened again. A database that
  // was replaced instead of upgraded would set the flag.
  settings.onDatabaseReplaced = [&](const auto&) { replaced = true; };
  Restart();
  EXPECT_FALSE(replaced);
  EXPECT_EQ(client.Get(kDocuments + "/" + Save(3), ann).status, 200);
  // Only the four saves from before the upgrade can cause this refusal, so their size was counted
  // and charged to ann.
  EXPECT_EQ(WriteLarge(ann, Save(4)).status, 400);
  EXPECT_EQ(WriteLarge(bob, "Users/" + bob.id).status, 200);

  // What the upgrade counted is what deleting gives back.
  std::vector<Json> deletes = {Delete(profile)};
  for (int number = 0; number < 4; ++number) deletes.push_back(Delete(Save(number)));
  ASSERT_EQ(client.Commit(ann, deletes).status, 200);
  router.reset();
  // Only ann's rows, as bob's document is still stored and paid for.
  EXPECT_EQ(
      Database(folder.Path() / "backend.sqlite").Integer("SELECT count(*) FROM storage_use WHERE account = ?", ann.id),
      0);
}

TEST_F(Documents, AccessFollowsOwnership) {
  const Json fields = {{"Elo", Integer(1)}};
  const std::string profile = "User-Profiles/" + ann.id;
  // The order matters, as each step builds on the ones before. Bob may create ann's missing
  // profile, but once it exists he may neither replace nor delete it, while ann may. "ownerless"
  // is no account's id, so bob may replace what ann wrote there, and a match may be deleted by
  // another than its writer. "010" is not taken for "10".
  const std::tuple<const User&, Json, int> steps[] = {
      {ann, Set(own, fields), 200},
      {bob, Delete(own), 403},
      {bob, Set(profile, fields), 200},  // Missing, so anyone may create it.
      {bob, Set(profile, fields), 403},
      {bob, Delete(profile), 403},
      {ann, Set(profile, fields), 200},
      {ann, Set("User-Profiles-dev/ownerless", fields), 200},
      {bob, Set("User-Profiles-dev/ownerless", fields), 200},
      {ann, Set("Actions-Battle/10/list/m", fields), 200},
      {bob, Delete("Actions-Battle/10/list/m"), 200},
      {bob, Set("Actions-Battle/010/list/m", fields), 403},
      {bob, Set("Elsewhere/x", fields), 403},
  };
  for (const auto& [user, write, status] : steps) EXPECT_EQ(client.Commit(user, {write}).status, status) << write;

  EXPECT_EQ(client.Get(kDocuments + "/" + profile, bob).status, 200);
  // Without a user the answer is 401, unlike the 403 for a user who may not read.
  EXPECT_EQ(client.Get(kDocuments + "/" + profile).status, 401);
  EXPECT_EQ(client.Get(kDocuments + "/" + own, bob).status, 403);
  EXPECT_EQ(client.Get(kDocuments + "/Users", ann).status, 403);
  // A forbidden name fails the whole batch, whereas a missing document would only be reported in
  // its answer.
  EXPECT_EQ(client.Post(kDocuments + ":batchGet", Json{{"documents", {kNames + own}}}.dump(), bob).status, 403);
  EXPECT_EQ(
      client.Post(kDocuments + ":runQuery", R"({"structuredQuery":{"from":[{"collectionId":"Users"}]}})", bob).status,
      403);
}

TEST_F(Documents, ListingsAndTiesGoByArrival) {
  const auto profile = [](const std::string& id, int elo, const std::string& time) {
    return Set("User-Profiles/" + id,
               {{"Elo", Integer(elo)}, {"LastEloUpdate", {{"timestampValue", "2026-01-01T00:00:" + time}}}});
  };
  // "z" is written twice in one commit: first with Elo 0, last with Elo 9 and a later time. "m"
  // and "a" tie in both fields, with arrival and name in opposite order, and "bare" has neither
  // field.
  client.Commit(ann, {profile("z", 0, "00Z"), profile("m", 100, "01.5Z"), profile("a", 100, "01.5Z"),
                      profile("k", 100, "01Z"), Set("User-Profiles/bare", Json::object()), profile("z", 9, "02Z")});

  std::vector<std::string> listed;
  // The first round runs with an empty token, as nothing is listed yet; later ones follow
  // nextPageToken until a page comes without it. Five documents at two a page take three rounds.
  for (std::string token; listed.empty() || !token.empty();) {
    const Json page = client.Get(kDocuments + "/User-Profiles?pageSize=2&pageToken=" + token, bob).Parsed();
    for (const Json& document : page.at("documents")) listed.push_back(IdOf(document));
    token = page.value("nextPageToken", "");
  }
  // Replacing "z" did not move it to the end: a document keeps the place of its first arrival.
  EXPECT_THAT(listed, ElementsAre("z", "m", "a", "k", "bare"));
  // "k" leads the three with Elo 100 by its earlier time, then "m" goes before "a" by arrival.
  // "bare" has no Elo and is left out.
  EXPECT_THAT(QueryProfiles({{"Elo", "DESCENDING"}, {"LastEloUpdate", "ASCENDING"}}, 100),
              ElementsAre("k", "m", "a", "z"));
  // The limit cuts through the tie of "m" and "a", so the order of arrival decides which of them
  // is answered.
  EXPECT_THAT(QueryProfiles({{"LastEloUpdate", "ASCENDING"}}, 2), ElementsAre("k", "m"));
}

}  // namespace
}  // namespace backend::test

namespace backend::test {
namespace {

Json Order(const std::string& field, const std::string& direction = "ASCENDING") {
  return {{"field", {{"fieldPath", field}}}, {"direction", direction}};
}

// The value is in its typed form, such as Integer(150), because how it compares depends on its
// type.
Json Where(const std::string& field, const std::string& op, const Json& value) {
  return {{"fieldFilter", {{"field", {{"fieldPath", field}}}, {"op", op}, {"value", value}}}};
}

// Joins by AND alone; a composite filter with OR is refused, as a later test checks.
Json All(const std::vector<Json>& filters) { return {{"compositeFilter", {{"op", "AND"}, {"filters", filters}}}}; }

TEST_F(Documents, QueriesFilterByRangesAndBreakTiesByNameWhenAsked) {
  // A null elo leaves the field out altogether instead of storing a null. The second is a single
  // digit, put after a 0 to complete the time.
  const auto profile = [](const std::string& id, const Json& elo, const std::string& second) {
    Json fields = {{"LastEloUpdate", {{"timestampValue", "2026-01-01T00:00:0" + second + "Z"}}}};
    if (!elo.is_null()) fields["Elo"] = elo;
    return Set("User-Profiles/" + id, fields);
  };
  // Arrival and name disagree.
  ASSERT_EQ(client
                .Commit(ann, {profile("d", Integer(300), "2"), profile("c", Integer(200), "1"),
                              profile("b", Integer(200), "1"), profile("a", Integer(100), "0"),
                              profile("e", nullptr, "3"), profile("f", Text("200"), "4")})
                .status,
            200);
  const Json byName = Json::array({Order("__name__")});
  const Json byEloThenName = {Order("Elo"), Order("__name__")};
  // Ordering by name finds all six, but by Elo only the four with an integer: "e" has none and "f"
  // has a text, which even a filter for that text does not find. By Elo alone "c" precedes "b",
  // having arrived first; adding the name turns them round. Fractions compare by value with
  // integers: 199.5 lies between 100 and 200, so "a" is below it and "b", "c" and "d" above. Cases
  // without an ordering expect one id at most, so they rely on none.
  const std::pair<Json, std::vector<std::string>> cases[] = {
      {{{"orderBy", byName}}, {"a", "b", "c", "d", "e", "f"}},
      {{{"orderBy", {Order("Elo", "DESCENDING"), Order("__name__", "DESCENDING")}}}, {"d", "c", "b", "a"}},
      {{{"orderBy", Json::array({Order("Elo")})}}, {"a", "c", "b", "d"}},
      {{{"orderBy", byEloThenName}, {"limit", 2}}, {"a", "b"}},
      {{{"orderBy", byEloThenName}, {"limit", {{"value", 1}}}}, {"a"}},
      {{{"where", All({Where("Elo", "GREATER_THAN_OR_EQUAL", Integer(150)), Where("Elo", "LESS_THAN", Integer(300))})},
        {"orderBy", byEloThenName}},
       {"b", "c"}},
      {{{"where", Where("Elo", "GREATER_THAN", Integer(100))}, {"orderBy", byEloThenName}, {"limit", 1}}, {"b"}},
      {{{"where", Where("Elo", "EQUAL", Integer(200))}, {"orderBy", {Order("__name__", "DESCENDING")}}}, {"c", "b"}},
      {{{"where", Where("Elo", "LESS_THAN_OR_EQUAL", {{"doubleValue", 199.5}})}}, {"a"}},
      {{{"where", Where("Elo", "GREATER_THAN", {{"doubleValue", 199.5}})}, {"orderBy", byEloThenName}},
       {"b", "c", "d"}},
      {{{"where", Where("Elo", "EQUAL", {{"doubleValue", 200.5}})}}, {}},
      {{{"where", Where("Elo", "EQUAL", Text("200"))}}, {}},
      {{{"where", Where("Elo", "LESS_THAN", {{"doubleValue", "NaN"}})}}, {}},
      {{{"where", All({Where("Elo", "GREATER_THAN", Integer(100)), Where("Elo", "LESS_THAN", Integer(200))})}}, {}},
      {{{"where", Where("Elo", "GREATER_THAN", Integer(INT64_MAX))}}, {}},
      {{{"where", Where("Elo", "GREATER_THAN_OR_EQUAL", Integer(INT64_MIN))}, {"orderBy", byEloThenName}},
       {"a", "b", "c", "d"}},
      {{{"where", Where("LastEloUpdate", "GREATER_THAN", {{"timestampValue", "2026-01-01T00:00:01.000000000Z"}})},
        {"orderBy", {Order("LastEloUpdate"), Order("__name__")}}},
       {"d", "e", "f"}},
      {{{"where", All({Where("Elo", "LESS_THAN", Integer(300)),
                       Where("LastEloUpdate", "LESS_THAN_OR_EQUAL", {{"timestampValue", "2026-01-01T00:00:01Z"}})})},
        {"orderBy", {Order("Elo", "DESCENDING"), Order("__name__", "DESCENDING")}}},
       {"c", "b", "a"}},
  };
  for (const auto& [query, ids] : cases) EXPECT_EQ(Query(query), ids) << query;

  // An ordering by name may only come last, and no field may be ordered by twice. UserId can be
  // filtered on in the matches, as the next test does, but not in the profiles.
  const std::pair<Json, std::string> refused[] = {
      {{{"orderBy", {Order("__name__"), Order("Elo")}}}, "last ordering"},
      {{{"orderBy", {Order("Elo"), Order("Elo")}}}, "twice"},
      {{{"where", Where("Deck", "EQUAL", Integer(1))}}, "no index"},
      {{{"where", Where("UserId", "EQUAL", Text(ann.id))}}, "no index"},
      {{{"where", Where("Elo", "EQUAL", {{"integerValue", "x"}})}}, "integerValue"},
  };
  for (const auto& [query, reason] : refused) EXPECT_THAT(Query(query), ElementsAre(HasSubstr(reason))) << query;
}

TEST_F(Documents, RecordedMatchesAreFoundByTheirPlayer) {
  const auto match = [](const std::string& id, const std::string& user) {
    return Set("Actions-Battle/10/list/" + id, {{"UserId", Text(user)}});
  };
  ASSERT_EQ(client.Commit(ann, {match("m1", "ann"), match("m2", "bob"), match("m3", "cy")}).status, 200);
  // Texts compare in their alphabetical order here. In the last case two upper bounds meet at
  // "bob", and the stricter one wins: "bob" itself is left out and only m1 remains.
  const std::pair<Json, std::vector<std::string>> cases[] = {
      {Where("UserId", "EQUAL", Text("bob")), {"m2"}},
      {Where("UserId", "GREATER_THAN", Text("ann")), {"m2", "m3"}},
      {All({Where("UserId", "GREATER_THAN_OR_EQUAL", Text("ann")), Where("UserId", "LESS_THAN", Text("cy"))}),
       {"m1", "m2"}},
      {All({Where("UserId", "LESS_THAN_OR_EQUAL", Text("bob")), Where("UserId", "LESS_THAN", Text("bob"))}), {"m1"}},
  };
  for (const auto& [where, ids] : cases)
    EXPECT_EQ(Query({{"where", where}, {"orderBy", Json::array({Order("__name__")})}}, "Actions-Battle/10/list"), ids)
        << where;
}

// A client that retries what it takes for a passing fault would otherwise wait seconds to learn the answer.
TEST_F(Documents, WhatIsNotDoneHereIsRefusedAsFinal) {
  const std::string profiles = R"("from":[{"collectionId":"User-Profiles"}])";
  Json stale = Set(own, Json::object());
  stale["currentDocument"]["updateTime"] = "2026-01-01T00:00:00Z";
  // What is understood but not offered gives 501 and a reason that names it; a malformed write
  // gives 400 and its index. In the last case the first write is a proper delete, so the reason
  // must point to writes[1], not writes[0].
  const std::tuple<std::string, std::string, int, std::string> cases[] = {
      {":beginTransaction", "{}", 501, "beginTransaction"},
      {":commit", Json{{"writes", {Set(own, Json::object())}}, {"transaction", "dA=="}}.dump(), 501, "transaction"},
      {":commit", Json{{"writes", {stale}}}.dump(), 501, "updateTime"},
      {":commit", Json{{"writes", {{{"verify", kNames + own}}}}}.dump(), 501, "verify"},
      {":batchGet", Json{{"documents", {kNames + own}}, {"newTransaction", Json::object()}}.dump(), 501,
       "newTransaction"},
      {":runQuery", R"({"transaction":"dA==","structuredQuery":{)" + profiles + "}}", 501, "transaction"},
      {":runQuery", R"({"structuredQuery":{)" + profiles + R"(,"startAt":{}}})", 501, "startAt"},
      {":runQuery", R"({"structuredQuery":{)" + profiles + R"(,"where":{"compositeFilter":{"op":"OR","filters":[]}}}})",
       501, "OR"},
      {":runQuery",
       R"({"structuredQuery":{)" + profiles + R"(,"where":)" + Where("Elo", "NOT_EQUAL", Integer(1)).dump() + "}}", 501,
       "NOT_EQUAL"},
      {":commit", R"({"writes":[5]})", 400, "writes[0]"},
      {":commit", R"({"writes":[{"delete":")" + kNames + own + R"("},{"bogus":1}]})", 400, "writes[1]"},
  };
  for (const auto& [action, body, status, reason] : cases) {
    const Reply reply = client.Post(kDocuments + action, body, ann);
    EXPECT_EQ(reply.status, status) << body;
    EXPECT_THAT(reply.Reason(), HasSubstr(reason)) << body;
  }
  // Several of the refused commits carried a write to this document, and none of them may have
  // stored it.
  EXPECT_EQ(client.Get(kDocuments + "/" + own, ann).status, 404);
}

}  // namespace
}  // namespace backend::test
