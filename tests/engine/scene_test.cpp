/*
 * Checks the life of nodes and components: the order of hooks, references, templates, places in
 * the world, scene loading and events. Trees are built from YAML, and Probe writes each hook it
 * receives into `calls`, which TakeCalls() hands over and empties. Step() runs one frame, and that
 * is also when a pending Destroy() is carried out, so the order of steps and takes decides what a
 * list contains. Mistakes in the data show up as DataError, while errors thrown in a hook are
 * gathered and read with TakeErrors().
 */
#include "engine/data/assets.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The const belongs to the handle: the list behind it can change, and each world has its own.
const WorldLocal<std::vector<std::string>> calls;

// Records its hooks and carries one field of each kind the tests need: a reference, a template, an
// event, a number and a switch.
class Probe : public Component {
 public:
  void OnAttached() override { Note("attached"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    // Noted before the throw, so a failing frame still leaves its trace.
    Note("frame");
    if (failing) throw std::runtime_error("broken");
  }
  void OnLateFrame() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void SetValue(int to) { value = to; }

  Ref<Probe> other;
  Template spawned;
  SceneEvent<int> onChanged;
  int value = 0;
  bool failing = false;

 private:
  void Note(const std::string& hook) { calls->push_back(GetNode().name + " " + hook); }

  // The fields named here are the ones YAML can set and a copy carries over; another name in the
  // data is an error.
  FIELDS(Probe, (Component), other, spawned, onChanged, value, failing)
};

// Inherits its frame hooks, and has one of its own that does nothing of the base's.
class QuietProbe : public Probe {
 public:
  // The frame hooks of Probe must still be called, though this class declares only this one
  // itself.
  void OnFixedStep() override {}

  FIELDS(QuietProbe, (Probe))
};

class Silent : public Component {
  FIELDS(Silent, (Component))
};

class SceneTest : public support::WorldTest {
 protected:
  SceneTest() {
    // Build() knows components by these names, so they are registered before any tree is made. The
    // operation is what lets YAML write Probe.SetValue as a handler.
    RegisterClass<Probe>("Probe").Operation("SetValue", &Probe::SetValue);
    RegisterClass<QuietProbe>("QuietProbe");
    RegisterClass<Silent>("Silent");
  }
  static std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }
};

TEST_F(SceneTest, HooksRunInOrderParentsFirst) {
  const Ref<Node> root = Build("{name: A, Probe: {}, children: {B: {Probe: {}}, C: {active: false, Probe: {}}}}");
  // C is inactive from the start and gets no hook, not even the attaching one.
  EXPECT_THAT(TakeCalls(), ElementsAre("A attached", "A enabled", "B attached", "B enabled"));
  Step();
  // Each phase goes through the whole tree before the next begins, so B has had its first frame
  // before A gets its frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("A first", "B first", "A frame", "B frame", "A late", "B late"));

  root->SetActive(false);
  // The child keeps its own switch; only its state in the scene follows the parent.
  EXPECT_TRUE(root->Child(0).IsActive());
  EXPECT_FALSE(root->Child(0).IsActiveInScene());
  root->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("A disabled", "B disabled", "A enabled", "B enabled"));

  const Ref<Probe> inner = root->Child(0).Get<Probe>();
  root->Destroy();
  // Destroy() only marks the tree. It lives through one more frame, then is disabled as a whole
  // and only after that destroyed.
  EXPECT_TRUE(inner);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("A frame", "B frame", "A late", "B late", "A disabled", "B disabled",
                                       "A destroyed", "B destroyed"));
  EXPECT_FALSE(root);
  // Using a reference to something destroyed throws instead of touching freed memory.
  EXPECT_THROW(inner->SetValue(1), NullReferenceError);
}

// Components with nothing to do in a frame are passed over; those with something keep their turn as others come and go.
TEST_F(SceneTest, FrameHooksReachEveryComponentThatHasThem) {
  const Ref<Node> root = Build(
      "children: {A: {Silent: {}}, B: {Probe: {}}, C: {Silent: {}}, D: {QuietProbe: {}}, E: {Silent: {}}, F: {Probe: "
      "{}}}");
  Step();
  TakeCalls();
  for (const char* gone : {"A", "C"}) root->FindChild(gone)->Destroy();
  root->FindChild("F")->SetActive(false);
  Step();
  // F is disabled at once, before the frame, and the loss of A and C must not make B or D miss a
  // turn.
  EXPECT_THAT(TakeCalls(), ElementsAre("F disabled", "B frame", "D frame", "B late", "D late"));
  root->FindChild("F")->SetActive(true);
  Build("{name: G, Silent: {}, children: {H: {Probe: {}}}}");
  Step();
  Step();
  // F takes its old turn again, before the newer H, and gets no second first frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("F enabled", "H attached", "H enabled", "H first", "B frame", "D frame",
                                       "F frame", "H frame", "B late", "D late", "F late", "H late", "B frame",
                                       "D frame", "F frame", "H frame", "B late", "D late", "F late", "H late"));
}

TEST_F(SceneTest, AnErrorEndsOneHookOnly) {
  Build("children: {A: {Probe: {failing: true}}, B: {Probe: {}}}");
  Step();
  EXPECT_THAT(TakeCalls(), testing::Contains("B frame"));
  // The report names the class and the path of the node.
  EXPECT_THAT(TakeErrors(), ElementsAre("Probe on Test/A: broken"));
}

TEST_F(SceneTest, CopiesPointInsideThemselvesAndKeepOutsideReferences) {
  Node& root = Build(R"(
children:
  Outside: {Probe: {}}
  Row:
    Probe: {other: Inner, onChanged: ["Inner:Probe.SetValue", Probe.SetValue(7)]}
    children: {Inner: {Probe: {other: Outside}}})");
  // The copy goes beside the original, under the same root.
  Probe& copy = Template(*root.FindChild("Row")).Instantiate<Probe>(&root);
  // `other` pointed at Inner within the copied row, so it now means the copy's own Inner; Outside
  // was not copied and stays the same node.
  EXPECT_EQ(copy.other->GetNode().Parent(), &copy.GetNode());
  EXPECT_EQ(&copy.other->other->GetNode(), root.FindChild("Outside"));

  copy.onChanged(3);
  EXPECT_EQ(copy.other->value, 3);
  // A handler written with an argument ignores the event's amount: Inner receives the 3, the copy
  // itself the fixed 7.
  EXPECT_EQ(copy.value, 7);
  EXPECT_EQ(root.FindChild("Row/Inner")->Get<Probe>()->value, 0);
}

TEST_F(SceneTest, TemplatesExtendTemplates) {
  Assets::Override("templates/t/base.yaml", R"(
params: {value: 1, word: a}
name: x-${word}
Probe: {value: $value}
children: {Kept: {children: {Deep: {scale: 2}}}, Dropped: {}})");
  // The path Kept/Deep changes one node deep in the base and leaves the rest of it, so its scale
  // of 2 stays beside the new rotation. The `~` removes a child.
  Assets::Override("templates/t/derived.yaml", R"(
extends: t/base
with: {word: b}
children: {Kept/Deep: {rotation: 45}, Dropped: ~})");
  // `value` is declared only in the base, and the 5 has to pass through the derived template to
  // get there.
  const Probe& holder = *Build("Probe: {spawned: {extends: t/derived, with: {value: 5}}}").Get<Probe>();
  const Node& node = holder.spawned.Instantiate();
  EXPECT_EQ(node.name, "x-b");
  EXPECT_EQ(node.Get<Probe>()->value, 5);
  EXPECT_EQ(node.ChildCount(), 1);
  EXPECT_EQ(node.FindChild("Kept/Deep")->Scale(), Vec2(2));
  EXPECT_EQ(node.FindChild("Kept/Deep")->Rotation(), 45);
}

TEST_F(SceneTest, MistakesAreReportedWithTheirLine) {
  Assets::Override("templates/t/loop.yaml", "extends: t/loop");
  const std::pair<const char*, const char*> cases[] = {
      {"\nNonsense: {}", "test.yaml:2: 'Nonsense' is neither"},
      {"Probe:\n  valeu: 1", "test.yaml:2: engine::(anonymous namespace)::Probe has no field 'valeu'"},
      {"Probe:\n\n  value: many", "test.yaml:3: expected a whole number"},
      {"Probe: {other: Nobody}", "test.yaml:1: there is no node 'Nobody'"},
      {"Probe: {onChanged: Probe.Fly}", "test.yaml:1: unknown operation 'Probe.Fly'"},
      {"Probe: {onChanged: Probe.SetValue(x)}", "test.yaml:1: expected a whole number"},
      {"extends: t/loop", "loop.yaml:1: this template extends or contains itself"},
      {"a: [", "test.yaml:1: "},
  };
  for (const auto& [yaml, message] : cases) {
    // The line in the message counts from the start of the YAML, which is why some cases begin
    // with or contain blank lines.
    EXPECT_THAT([&] { Build(yaml); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
  // A build that fails must leave none of its nodes behind.
  EXPECT_EQ(Scene::Current().NodeCount(), 0);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
  Node& root = Build(R"(
size: [400, 200]
position: [1000, 0]
children:
  Bar: {anchor: fill-top, pivot: top, size: [0, 50], inset: [10, 0, 30, 0]}
  Turned: {rotation: 90, scale: 2})");
  Node& bar = root.Child(0);
  // The root spans x from 800 to 1200 and y up to 100. Insets of 10 and 30 leave 810 to 1170, and
  // the bar hangs 50 down from the top.
  EXPECT_EQ(bar.WorldRect(), (Rect{{810, 50}, {1170, 100}}));
  root.SetSize({600, 200});
  // The width follows the root: 600 - 10 - 30 = 560.
  EXPECT_EQ(bar.Size(), Vec2(560, 50));

  const Vec2 before = bar.Position();
  bar.SetParent(&root.Child(1));
  EXPECT_LT(glm::distance(bar.Position(), before), 1e-3f);
  // The new parent is turned and twice as large, so the bar's local values must change to keep its
  // place and scale in the world.
  EXPECT_EQ(bar.WorldScale(), Vec2(1));
}

// Each node caches its place in the world; a move must reach every cached place below it, whichever were read since.
TEST_F(SceneTest, CachedPlacesFollowEveryMoveAbove) {
  // m: move, t: turn, s: scale, r: read the place; each followed by the depth of the node in a chain of four.
  const std::vector<std::string> cases = {"m0",          "r3 m0",       "r1 m0",          "r3 m0 r1 m0",
                                          "r3 m1 r2 m0", "r2 m0 m1 r3", "r3 t0 r2 s1 m2", "r3 m3 m0 r0 m1"};
  for (const std::string& steps : cases) {
    SCOPED_TRACE(steps);
    std::vector<Node*> chain{&Node::Create("0")};
    for (int depth = 1; depth < 4; ++depth) chain.push_back(&Node::Create(std::to_string(depth), chain.back()));
    // Every node stands off its parent, so a turn or a scale above really moves those below.
    for (Node* node : chain) node->SetLocalPosition({1, 2});
    float change = 0;
    // A step is a letter, a digit and a space, so steps begin at 0, 3, 6 and so on; the last one
    // has no space after it.
    for (std::size_t at = 0; at + 1 < steps.size(); at += 3) {
      Node& node = *chain.at(steps[at + 1] - '0');
      // Grows with every step, reads included, so no two writes use the same amount; it is never 0
      // when a scale divides by it.
      change += 1.5f;
      switch (steps[at]) {
        case 'm':
          node.SetPosition(node.Position() + Vec2(change, -change));
          break;
        case 't':
          node.SetRotation(change * 10);
          break;
        case 's':
          node.SetScale({change, 1 / change});
          break;
        default:
          (void)node.Position();
      }
    }
    // Computes each place anew from the local values, root first, without using a cached one.
    Affine expected;
    for (const Node* node : chain) {
      expected = expected * Affine::From(node->LocalPosition(), node->Rotation(), node->Scale());
      EXPECT_EQ(node->Position(), expected.origin) << node->name;
    }
    chain.front()->DestroyNow();
  }
}

TEST_F(SceneTest, LoadingASceneSparesOnlyKeptRoots) {
  // First refers to a node that comes later in the file, so references can be resolved only once
  // all nodes exist.
  Assets::Override("scenes/next.yaml", "{First: {Probe: {other: Second}}, Second: {Probe: {}}}");
  const Ref<Node> kept = Node::Create("Kept");
  const Ref<Node> lost = Node::Create("Lost");
  kept->KeepAcrossScenes();
  Await(Scene::Current().LoadAsync("next"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_EQ(&FindInScene<Probe>()->other->GetNode(), FindNode("Second"));
}

TEST_F(SceneTest, ASecondWorldBeginsClean) {
  const Ref<Node> old = Build("Probe: {}");
  const int draw = Chance().Int(0, 1'000'000);
  NewWorld();
  EXPECT_FALSE(old);
  EXPECT_TRUE(calls->empty());
  // A new world starts its random numbers over, so the same first draw comes again.
  EXPECT_EQ(Chance().Int(0, 1'000'000), draw);
}

TEST_F(SceneTest, EventsDispatchOverASnapshotAndSkipDeadOwners) {
  Probe& probe = Node::Create("A").AddComponent<Probe>();
  Event<int> event;
  int total = 0;
  Event<int>::Token adder;
  // `adder` is captured by reference, because it gets its value only on the next line. The first
  // raise still reaches it, the second does not, so the total stays 1.
  event.Add([&](int) { event.Remove(adder); });
  adder = event.Add([&](int amount) { total += amount; });
  event(1);
  event(1);
  EXPECT_EQ(total, 1);

  event.Add(&probe, &Probe::SetValue);
  event.Add(&probe, &Probe::SetValue);
  // Removes one of the two equal handlers; the other must still deliver the 4.
  event.Remove(&probe, &Probe::SetValue);
  event(4);
  EXPECT_EQ(probe.value, 4);

  event.Add(&probe, [&](int) { total = -1; });
  probe.DestroyNow();
  event(5);
  // The handler belongs to the destroyed probe, so the total is not set to -1.
  EXPECT_EQ(total, 1);
}

}  // namespace
}  // namespace engine
