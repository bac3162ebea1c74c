/*
 * Feeds fuzzed text to the game's readers through three targets: documents of typed fields,
 * answers to a search for an opponent, and saved records. Each stands on GameTarget, which keeps a
 * live session, replaces it at intervals and answers the requests itself. The constructors draw
 * their example inputs from that session. Run passes an input to the target's Read; an exception
 * that Read does not wrap in MayRefuse leaves Run as well.
 */
#include "backend/cipher.h"
#include "economy/common/cloud_record.h"
#include "fuzz/target.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/profiles/cloud_functions.h"
#include "platform/cloud/documents/wire_format.h"
#include "platform/http/transport.h"
#include "platform/save/save_store.h"
#include "playerdata/remote/remote_data_manager.h"
#include "soak/session.h"

namespace fuzz {
namespace {

using namespace brontel;
namespace RemoteDataManager = remotedata::RemoteDataManager;

// The game catches whatever these readers throw, and goes on without that piece of data.
void MayRefuse(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception&) {
    return;
  }
}

// Runs its inputs in a game that stands in the lobby, and whose requests go nowhere.
class GameTarget : public Target {
 public:
  // The game is up before a derived constructor's body runs, which is why those can take examples
  // from it.
  explicit GameTarget(std::filesystem::path folder) : folder(std::move(folder)) { StartAfresh(); }

  void Run(std::string_view input) final {
    // What the inputs leave behind in the records would pile up.
    constexpr int kInputsPerGame = 2000;
    // The count goes up first, so the first game reads 1,999 inputs and each later one 2,000.
    if (++inputs % kInputsPerGame == 0) StartAfresh();
    Read(input);
    game->TakeErrors();
  }

 protected:
  virtual void Read(std::string_view input) = 0;

  std::optional<soak::Session> game;
  // The body of each intercepted answer. It is looked up when the request comes, so a target can
  // set it just before.
  std::string answer = "{}";

 private:
  void StartAfresh() {
    // The old session has to end before its folder goes; emplace alone would destroy it only after
    // the removal.
    game.reset();
    std::filesystem::remove_all(folder);
    game.emplace(folder, 1, soak::kFirstLaunch).AwaitLobby();
    LocalData::SaveAll(true);
    // The handler holds this target's address, so the target must outlive any request.
    platform::Transport::Ins().intercept = [this](const auto&) { return platform::HttpResult::Answered(200, answer); };
  }

  std::filesystem::path folder;
  std::int64_t inputs = 0;
};

class DocumentTarget : public GameTarget {
 public:
  explicit DocumentTarget(const std::filesystem::path& folder) : GameTarget(folder) {
    const UserProfileData profile;
    for (const DataTree& fields :
         {RemoteDataManager::Get<UserDocument>().WriteFields(), ToTree(profile), ToTree(profile.NewMatchProfile())}) {
      examples.push_back(ToJson(platform::ToTypedFields(fields)));
    }
  }

 private:
  void Read(std::string_view input) override {
    MayRefuse([&] {
      const DataTree fields = platform::FromTypedFields(ParseJson(input));
      // Each use has its own MayRefuse, so that one refusal does not keep the others from running.
      // A failure to parse, or in ReadFields, skips all that follows it.
      MayRefuse([&] { FromTree<MatchProfileData>(fields).CalculateDeckPower(); });
      MayRefuse([&] { PlayerData().SetBattleDeck(FromTree<UserProfileData>(fields).NewMatchProfile().BattleDeck); });
      // This fills the session's own document, so later inputs meet what this one left, until the
      // next fresh game.
      RemoteDataManager::Get<UserDocument>().ReadFields(fields);
      for (const auto& updater : RemoteDataManager::GetUpdaters<UserDocument>()) MayRefuse([&] { updater->OnSync(); });
    });
  }
};

class MatchTarget : public GameTarget {
 public:
  explicit MatchTarget(const std::filesystem::path& folder) : GameTarget(folder) {
    DataTree record = ToTree(*GameManager::Ins()->GetMatchProfileData());
    record.Set("id", "a");
    record.Set("UserId", "ann");
    examples.push_back(ToJson(record));
  }

 private:
  void Read(std::string_view input) override {
    constexpr int kMostFrames = 60;
    // The input travels as a text inside the JSON, not as a part of its tree. It must be in place
    // before the search can send its request.
    answer = ToJson(DataTree::MakeMap({{"result", input}}));
    const Task<MatchProfilePtr> search = CloudFunctions::FindOpponentBattle(0, 1, 0, {});
    for (int frame = 0; !search.IsDone(); ++frame) {
      // Thrown outside MayRefuse, so that a search still unfinished after 60 steps counts as a
      // failure and not as a refusal.
      if (frame == kMostFrames) throw std::logic_error("The search does not end");
      game->GetWorld().Step();
    }
  }
};

class RecordTarget : public GameTarget {
 public:
  explicit RecordTarget(const std::filesystem::path& folder) : GameTarget(folder) {
    const platform::SaveStore& store = platform::SaveStore::Ins();
    for (const std::string& identifier : store.Identifiers()) {
      // The store's identifiers are class names in Base64. One that does not decode, or names no
      // known class, gives no example.
      const std::string name = backend::Base64Decode(identifier).value_or("");
      if (const ClassInfo* info = FindClass(name)) {
        classes.emplace(name, info);
        examples.push_back(name + "\n" + store.Load(identifier));
      }
    }
  }

 private:
  void Read(std::string_view input) override {
    // An input is a class name, a line break and JSON. Without a break the whole input is the
    // name, and the text left to parse is empty.
    const std::string_view name = input.substr(0, input.find('\n'));
    const auto found = classes.find(name);
    if (found == classes.end()) return;
    const ClassInfo& info = *found->second;
    MayRefuse([&] {
      const std::unique_ptr<Object> record = info.create();
      info.Read(ParseJson(input.substr(name.size())), *record);
      // The cast is unchecked, so the map may hold only classes that derive from BaseUserData.
      static_cast<BaseUserData&>(*record).OnLoad();
      ToJson(info.Write(*record));
    });
  }

  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, const ClassInfo*, std::less<>> classes;
};

}  // namespace

// Like its two neighbours, this empties the folder and starts a game before it returns, so the
// folder must hold nothing worth keeping.
std::unique_ptr<Target> MakeDocumentTarget(const std::filesystem::path& folder) {
  return std::make_unique<DocumentTarget>(folder);
}

std::unique_ptr<Target> MakeMatchTarget(const std::filesystem::path& folder) {
  return std::make_unique<MatchTarget>(folder);
}

std::unique_ptr<Target> MakeRecordTarget(const std::filesystem::path& folder) {
  return std::make_unique<RecordTarget>(folder);
}

}  // namespace fuzz
