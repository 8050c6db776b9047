/*
 * Nodes are built from template markup, and the tests check parameters, references, copies and
 * error messages on the result. Counter offers every sort of field the markup can fill, and the
 * Row template ties it to a label, a button and a slot. The fixture registers Counter before it
 * defines Row, and each test then builds markup that uses the two together.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

using testing::HasSubstr;

class Counter : public Component {
public:
    // A list entry with fields of its own, which shows that references are also resolved inside
    // nested values.
    struct Step {
        int size = 0;
        Ref<Node> mark;
        void Describe(Fields& fields) { fields.Add("size", size).Optional("mark", mark); }
    };

    void Describe(Fields& fields) override {
        // The label must be given, and markup without it is refused; outside and a step's mark may
        // stay empty.
        fields.Add("label", label).Optional("outside", outside).Add("steps", steps);
        // The operation holds this, so a copied Counter needs a binding of its own or its button
        // would count into the original.
        fields.Add("count", count).Operation<int>("Add", [this](int by) { count += by; });
    }

    Ref<Label> label;
    Ref<Node> outside;
    std::vector<Step> steps;
    int count = 0;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        RegisterComponents<Counter>();
        // The step parameter feeds both the list entry and the argument of the button's Add. Names
        // such as caption are looked up within the row, so several rows can stand side by side.
        // The extra node exists only if big is true, and Slot marks where the children of a Use
        // go.
        Template::Define("Row", R"xml(
            <Template step="1" text="" big="false">
              <Node size="200">
                <Counter label="caption"><steps size="$step" mark="caption"/></Counter>
                <Button onClick="Add($step)"/>
                <Node name="caption"><Label text="$text"/></Node>
                <Node if="$big" name="extra"/>
                <Node name="inner"><Slot/></Node>
              </Node>
            </Template>)xml");
    }
};

TEST_F(TemplateTest, AUseFillsParametersAndAddsToWhatItUses) {
    // Repeat counts from 5, so i is 5 and then 6. The braces in ${i}00 end the name before the
    // zeros, which puts row6 at 600.
    Node& root = Build(R"(
        <Node>
          <Repeat count="2" from="5">
            <Use template="Row" name="row$i" pos="${i}00 0" step="$i" text="No. $i"/>
          </Repeat>
          <Use template="Row" name="last" big="true">
            <Counter count="40" outside="row5/caption"/>
            <Edit node="caption" pos="1 2"><Label text="edited"/></Edit>
            <Node name="child"/>
          </Use>
        </Node>)");
    const auto& second = root.Find("row6")->Require<Counter>();
    EXPECT_EQ(second.label->Text(), "No. 6");
    EXPECT_EQ(second.steps.at(0).size, 6);
    EXPECT_EQ(second.GetNode().Position(), (Vec2{600, 0}));
    EXPECT_FALSE(second.GetNode().Find("extra"));

    Node& last = *root.Find("last");
    const auto& counter = last.Require<Counter>();
    // The Counter inside the Use fills in the row's own Counter instead of adding another: this
    // one has the count of 40 and also the label that Row gave it.
    EXPECT_EQ(counter.count, 40);
    // A path given by the user of a template can lead out of it, here to the caption of a
    // different row.
    EXPECT_EQ(counter.outside.Get(), root.Find("row5/caption"));
    EXPECT_EQ(counter.label->Text(), "edited");
    EXPECT_TRUE(last.Find("extra"));
    // The child lands in place of the Slot, not directly under the row.
    EXPECT_EQ(last.Find("child")->Parent()->Name(), "inner");
}

TEST_F(TemplateTest, ACopyHasThePresentValuesAndItsOwnReferencesAndBindings) {
    Node& root = Build(R"(<Node><Node name="far"/>
                            <Use template="Row" name="row" step="3"><Counter outside="far"/></Use>
                          </Node>)");
    auto& original = root.Find("row")->Require<Counter>();
    original.label->SetText("changed");
    // Presses the row's button, which adds its step of 3 to a count of 0.
    Tap(original.GetNode());

    Counter& copy = CopyNode(original, root);
    // The rows are 200 wide, so moving the copy by 300 keeps it clear of the original and the next
    // tap hits only the copy.
    copy.GetNode().SetPosition({300, 0});
    Tap(copy.GetNode());
    EXPECT_EQ(original.count, 3);
    // The copy began with the present 3 and its own tap added 3 more, while the original stayed at
    // 3.
    EXPECT_EQ(copy.count, 6);
    EXPECT_EQ(copy.label->Text(), "changed");
    EXPECT_TRUE(copy.label->GetNode().IsUnder(copy.GetNode()));
    // References to nodes inside the copied tree now lead to the copy's nodes; one that leads
    // outside, as below, still names the same node.
    EXPECT_EQ(copy.steps.at(0).mark.Get(), &copy.label->GetNode());
    EXPECT_EQ(copy.outside, original.outside);
}

TEST_F(TemplateTest, AFaultNamesFileLineAndReason) {
    // Each element is paired with a part of the message it must cause. Markup given to Build goes
    // by the name Test, which is why using the template 'Test' is a use of itself.
    const std::pair<std::string, std::string> faults[] = {
        {"<Gizmo/>", "unknown component 'Gizmo'"},
        {"<Label colour='gold'/>", "colour: Label has no such field"},
        {"<Label fontSize='big'/>", "'big' is not a number"},
        {"<Label color='mauve'/>", "is not a colour"},
        {"<Label style='fancy'/>", "unknown style"},
        {"<Label term='No/Such'/>", "No/Such"},
        {"<Label text='$who'/>", "unknown parameter 'who'"},
        {"<Image sprite='Kit/nothing'/>", "Kit/nothing"},
        {"<AudioSource clip='silence'/>", "silence"},
        {"<Counter/>", "Counter needs 'label'"},
        {"<Counter label='ghost'/>", "there is no node 'ghost'"},
        {"<Counter label='.'/>", "has no Label"},
        {"<Button onClick='Fly'/>", "nothing has the operation 'Fly'"},
        {"<Use template='Row' stride='2'/>", "stride: unknown attribute"},
        {"<Use template='Nowhere'/>", "there is no template 'Nowhere'"},
        {"<Use template='Test'/>", "uses itself"},
        {"<Node size=12/>", "attribute"},
    };
    for (const auto& [element, reason] : faults) {
        EXPECT_THAT([&] { Build("<Node>\n" + element + "\n</Node>"); },
                    testing::ThrowsMessage<TemplateError>(
                        testing::AllOf(HasSubstr("templates/Test.xml:2: "), HasSubstr(reason))));
    }
    // Failed builds must not leave parts of a row behind among the kept nodes.
    EXPECT_EQ(Scenes().Kept().Find("caption"), nullptr);
}

}
}
