#include "form_resource.h"
#include "vcl_exception.h"

#include <gtest/gtest.h>

TEST(FormResourceTest, ReadsObjectsInTextOrderWithEveryKindOfValue) {
    const FormObject root = ParseFormResource(R"(
object Form1: TForm1
  Left = -348
  Caption = 'It''s a form'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Font.Style = []
  object Label1: TLabel
    Visible = False
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = 'File'
    end
  end
end
)");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    ASSERT_EQ(root.properties.size(), 5u);
    EXPECT_EQ(root.properties[0].value.AsInteger(), -348);
    EXPECT_EQ(root.properties[1].value.AsString(), "It's a form");
    EXPECT_EQ(root.properties[2].value.AsIdentifier(), "bsSingle");
    EXPECT_EQ(root.properties[3].value.AsSet(),
              (std::vector<std::string>{"biSystemMenu", "biMinimize"}));
    EXPECT_TRUE(root.properties[4].value.AsSet().empty());
    EXPECT_EQ(root.properties[4].name, "Font.Style");
    EXPECT_EQ(root.properties[4].value.line, 7);

    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_FALSE(root.children[0].properties[0].value.AsBoolean());
    ASSERT_EQ(root.children[1].children.size(), 1u);
    EXPECT_EQ(root.children[1].children[0].name, "File1");
    EXPECT_EQ(root.children[1].children[0].line, 12);
}

TEST(FormResourceTest, ValueOfAnotherKindIsRefused) {
    const FormObject root = ParseFormResource("object A: TA\n  X = 'text'\n  Y = Maybe\nend\n");
    EXPECT_THROW(root.properties[0].value.AsInteger(), Exception);
    EXPECT_THROW(root.properties[0].value.AsIdentifier(), Exception);
    EXPECT_THROW(root.properties[1].value.AsBoolean(), Exception);
}

TEST(FormResourceTest, FaultsNameTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "line 0: no object"},
        {"thing A: TA\nend\n", "line 1: expected 'object Name: Class'"},
        {"object A\nend\n", "line 1: expected 'object Name: Class'"},
        {"object A: TA\n  Left 3\nend\n", "line 2: expected 'Property = value'"},
        {"object A: TA\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        {"object A: TA\n  Caption = 'a' b\nend\n", "line 2: text after the closing quote"},
        {"object A: TA\n  Left = 3x\nend\n", "line 2: bad value '3x'"},
        {"object A: TA\n  Left =\nend\n", "line 2: missing value"},
        {"object A: TA\n  S = [a, 1]\nend\n", "line 2: bad set element '1'"},
        {"object A: TA\n  object B: TB\n  end\n", "line 3: missing 'end' of object A"},
        {"object A: TA\nend\nend\n", "line 3: text after the last 'end'"},
    };
    for (const auto& c : cases) {
        try {
            ParseFormResource(c.text);
            ADD_FAILURE() << "no fault found in: " << c.text;
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}
