#include "backend/fixture.h"

namespace backend::test {
namespace {

using testing::ElementsAre;

class Documents : public BackendTest {
 protected:
  Json Fields(const std::string& path) const { return client.Get(kDocuments + "/" + path, ann).Parsed()["fields"]; }

  Reply Merge(const Json& fields, const std::vector<std::string>& mask) const {
    Json write = Set(own, fields);
    write["updateMask"]["fieldPaths"] = mask;
    return client.Commit(ann, {write});
  }

  static std::string IdOf(const Json& document) {
    const std::string name = document.at("name");
    return name.substr(name.rfind('/') + 1);
  }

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
  const std::string own = "Users/" + ann.id;
};

TEST_F(Documents, EveryKindOfValueComesBackAsItWentIn) {
  const Json fields = Json::parse(R"({
    "null": {"nullValue": null}, "bool": {"booleanValue": false}, "min": {"integerValue": "-9223372036854775808"},
    "real": {"doubleValue": 0.1}, "nan": {"doubleValue": "NaN"}, "text": {"stringValue": "a\u0000é"},
    "early": {"timestampValue": "0001-01-01T00:00:00.000000Z"}, "late": {"timestampValue": "9999-12-31T23:59:59.999999Z"},
    "list": {"arrayValue": {"values": [{"mapValue": {"fields": {}}}]}}})");
  ASSERT_EQ(client.Commit(ann, {Set(own, fields)}).status, 200);
  Restart();

  const Json names = {{"documents", {kNames + own, kNames + "User-Profiles/nobody"}}};
  const Json answers = client.Post(kDocuments + ":batchGet", names.dump(), ann).Parsed();
  EXPECT_EQ(answers[0]["found"]["fields"], fields);
  EXPECT_EQ(answers[1]["missing"], kNames + "User-Profiles/nobody");
}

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
  Json needsDocument = Set("User-Profiles/none", Json::object());
  needsDocument["currentDocument"]["exists"] = true;
  Json transforms = Set(own, Json::object());
  transforms["updateTransforms"] = Json::array();
  const std::pair<Json, int> spoilers[] = {
      {needsDocument, 404},
      {transforms, 400},
      {Set("Users/" + bob.id, Json::object()), 403},
      {Set("Users", Json::object()), 400},
      {Set("Users/../User-Profiles/x", Json::object()), 400},
      {Set(own, {{"n", {{"integerValue", "9223372036854775808"}}}}), 400},
      {Set(own, {{"t", {{"timestampValue", "2026-02-30T00:00:00Z"}}}}), 400},
      {Set(own, {{"bare", 3}}), 400},
  };
  for (const auto& [spoiler, status] : spoilers) {
    EXPECT_EQ(client.Commit(ann, {Set(own, {{"n", Integer(1)}}), spoiler}).status, status) << spoiler;
    EXPECT_EQ(client.Get(kDocuments + "/" + own, ann).status, 404) << spoiler;
  }
}

TEST_F(Documents, MergingCannotGrowADocumentWithoutBound) {
  const Json big = Text(std::string(600'000, 'x'));
  EXPECT_EQ(Merge({{"a", big}}, {"a"}).status, 200);
  EXPECT_EQ(Merge({{"b", big}}, {"b"}).status, 400);
}

TEST_F(Documents, AShortRequestCannotCauseEndlessWork) {
  const Json big = {{"a", Text(std::string(900'000, 'x'))}};
  EXPECT_EQ(client.Commit(ann, {Set("User-Profiles/" + ann.id, big)}).status, 400);
  ASSERT_EQ(client.Commit(ann, {Set(own, big)}).status, 200);
  const Json sameAgain = {{"documents", std::vector(20, kNames + own)}};
  EXPECT_THAT(client.Post(kDocuments + ":batchGet", sameAgain.dump(), ann).Reason(), testing::HasSubstr("16 MiB"));

  // Copied for each mention, this list would take minutes.
  Json list;
  list["arrayValue"]["values"] = std::vector(5'000, Integer(1));
  EXPECT_EQ(Merge({{"a", list}}, std::vector<std::string>(50'000, "a")).status, 200);
}

TEST_F(Documents, AccessFollowsOwnership) {
  const Json fields = {{"Elo", Integer(1)}};
  const std::string profile = "User-Profiles/" + ann.id;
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
  EXPECT_EQ(client.Get(kDocuments + "/" + profile).status, 401);
  EXPECT_EQ(client.Get(kDocuments + "/" + own, bob).status, 403);
  EXPECT_EQ(client.Get(kDocuments + "/Users", ann).status, 403);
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
  client.Commit(ann, {profile("z", 0, "00Z"), profile("m", 100, "01.5Z"), profile("a", 100, "01.5Z"),
                      profile("k", 100, "01Z"), Set("User-Profiles/bare", Json::object()), profile("z", 9, "02Z")});

  std::vector<std::string> listed;
  for (std::string token; listed.empty() || !token.empty();) {
    const Json page = client.Get(kDocuments + "/User-Profiles?pageSize=2&pageToken=" + token, bob).Parsed();
    for (const Json& document : page.at("documents")) listed.push_back(IdOf(document));
    token = page.value("nextPageToken", "");
  }
  EXPECT_THAT(listed, ElementsAre("z", "m", "a", "k", "bare"));
  EXPECT_THAT(QueryProfiles({{"Elo", "DESCENDING"}, {"LastEloUpdate", "ASCENDING"}}, 100),
              ElementsAre("k", "m", "a", "z"));
  EXPECT_THAT(QueryProfiles({{"LastEloUpdate", "ASCENDING"}}, 2), ElementsAre("k", "m"));
}

}  // namespace
}  // namespace backend::test
