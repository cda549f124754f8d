/*
 * Checks the readers that take a named value from an XML element and the writers that produce such
 * values. The typed readers share one convention: the result says whether the value is present,
 * not whether its text is well formed. Unreadable numbers therefore give 0 with a true result, and
 * a missing value leaves the caller's variable as it was. The tests preset that variable to tell
 * these cases apart.
 */
#include "common/XmlHelpers.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <stdexcept>

using namespace Vermora;

namespace
{
class XmlHelpers : public ::testing::Test
{
protected:
    // The returned element belongs to the fixture's document. Parsing again clears that document,
    // so an element from an earlier call must not be used afterwards.
    const tinyxml2::XMLElement* Parse(const char* xml)
    {
        EXPECT_EQ(document.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
        return document.RootElement();
    }

    tinyxml2::XMLDocument document;
};
} // namespace

// An attribute wins over a child element of the same name, even when the attribute is empty. Among
// several children the first counts, and only its own direct text: a nested element's text is not
// picked up, so the value is empty yet present.
TEST_F(XmlHelpers, ValueConvention)
{
    struct Case
    {
        const char* xml;
        bool present;
        const char* value;
    };
    const Case cases[] = {
        {"<r v='attr'/>", true, "attr"},
        {"<r><v>child</v></r>", true, "child"},
        {"<r v='attr'><v>child</v></r>", true, "attr"},
        {"<r><v/></r>", true, ""},
        {"<r><v><x>inner</x></v></r>", true, ""},
        {"<r><v>first</v><v>second</v></r>", true, "first"},
        {"<r v=''><v>child</v></r>", true, ""},
        {"<r><w>other</w></r>", false, "unchanged"},
        {"<r>v</r>", false, "unchanged"},
    };
    for (const Case& c : cases)
    {
        std::string value = "unchanged";
        EXPECT_EQ(ReadXmlValue(Parse(c.xml), "v", value), c.present) << c.xml;
        EXPECT_EQ(value, c.value) << c.xml;
    }
}

// Leading white space and one sign are accepted, then digits up to the first other character: -7x
// gives -7. Without a digit right after the sign the value is 0, as for "- 5". Numbers too large
// for 32 bits stop at the nearest limit instead of wrapping.
TEST_F(XmlHelpers, IntegersSaturateAtThe32BitRange)
{
    struct Case
    {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {" 42", 42},
        {"-7x", -7},
        {"+3", 3},
        {"x", 0},
        {"", 0},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"99999999999", 2147483647},
        {"-99999999999999999999999", -2147483647 - 1},
        {"\t\n12 13", 12},
    };
    for (const Case& c : cases)
    {
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* root = doc.NewElement("r");
        doc.InsertEndChild(root);
        root->SetAttribute("v", c.text);
        int32_t value = 1234;
        EXPECT_TRUE(ReadXmlInt(root, "v", value));
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    int32_t untouched = 1234;
    EXPECT_FALSE(ReadXmlInt(Parse("<r/>"), "v", untouched));
    EXPECT_EQ(untouched, 1234);
}

// Only plain decimal numbers count, unlike strtof, which would also take hexadecimal, inf and nan.
// 0x10 therefore stops at the x and gives 0. An exponent without digits is dropped, so 1e+ is 1,
// and a comma ends the number.
TEST_F(XmlHelpers, FloatsFollowTheDecimalGrammar)
{
    struct Case
    {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"1e3", 1000.0f},   {" .5", 0.5f},     {"-2.5e-1x", -0.25f}, {"+4.", 4.0f},  {"1e", 1.0f},
        {"1e+", 1.0f},      {"7E2", 700.0f},   {"0x10", 0.0f},       {"inf", 0.0f},  {"-infinity", 0.0f},
        {"nan", 0.0f},      {"NAN(1)", 0.0f},  {".", 0.0f},          {"-", 0.0f},    {"", 0.0f},
        {"0.1", 0.1f},      {"\t3 4", 3.0f},   {"1,5", 1.0f},
    };
    for (const Case& c : cases)
    {
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* root = doc.NewElement("r");
        doc.InsertEndChild(root);
        root->SetAttribute("v", c.text);
        float value = 1234.0f;
        EXPECT_TRUE(ReadXmlFloat(root, "v", value));
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST_F(XmlHelpers, TypedReaders)
{
    const tinyxml2::XMLElement* root =
        Parse("<r f='1e3' g=' .5' h='abc' z='1.5' bad='1e3' b='True' c='yes'><e/></r>");

    float f = 7.0f;
    EXPECT_TRUE(ReadXmlFloat(root, "f", f));
    EXPECT_EQ(f, 1000.0f);
    EXPECT_TRUE(ReadXmlFloat(root, "g", f));
    EXPECT_EQ(f, 0.5f);
    EXPECT_TRUE(ReadXmlFloat(root, "h", f));
    EXPECT_EQ(f, 0.0f);
    f = 7.0f;
    EXPECT_FALSE(ReadXmlFloat(root, "missing", f));
    EXPECT_EQ(f, 7.0f);

    zloat z;
    EXPECT_TRUE(ReadXmlZloat(root, "z", z));
    // Compared by its bits: 0x3FC00000 is 1.5 as an IEEE single.
    EXPECT_EQ(z.Bits(), 0x3FC00000u);
    // The same text 1e3 that ReadXmlFloat takes as 1000 is refused here with an exception, so
    // callers must be ready for one.
    EXPECT_THROW(ReadXmlZloat(root, "bad", z), std::logic_error);

    bool b = false;
    EXPECT_TRUE(ReadXmlBool(root, "b", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(ReadXmlBool(root, "c", b));
    EXPECT_FALSE(b);
    // Set to true first, so that the false below can only come from the reader.
    b = true;
    EXPECT_TRUE(ReadXmlBool(root, "e", b));
    EXPECT_FALSE(b) << "an empty child reads as false";

    int32_t i = 5;
    EXPECT_TRUE(ReadXmlInt(root, "e", i));
    EXPECT_EQ(i, 0) << "an empty child reads as 0";

    std::string s;
    EXPECT_TRUE(ReadXmlString(root, "b", s));
    EXPECT_EQ(s, "True");
}

TEST_F(XmlHelpers, WritersProduceWhatTheReadersRead)
{
    tinyxml2::XMLElement* root = document.NewElement("settings");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* child = AddTextElement(root, "name", "Worm & Co");
    SetStringAttribute(root, "login", "a");
    // Setting an attribute again replaces its value, so the printed element carries a single
    // login.
    SetStringAttribute(root, "login", "b");

    EXPECT_EQ(GetElementText(child), "Worm & Co");
    std::string value;
    EXPECT_TRUE(ReadXmlValue(root, "name", value));
    EXPECT_EQ(value, "Worm & Co");
    EXPECT_TRUE(ReadXmlValue(root, "login", value));
    EXPECT_EQ(value, "b");

    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // The ampersand is escaped only in the printed form; reading the element back gives the plain
    // character.
    EXPECT_STREQ(printer.CStr(), "<settings login=\"b\">\n    <name>Worm &amp; Co</name>\n</settings>\n");
}
