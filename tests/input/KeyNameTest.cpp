/*
 * Checks the caption KeyName returns for a key code. The expected captions sit in one map, and
 * every code from 0 to 299 is looked up in it, so a code that gains a caption by accident fails
 * just like one that loses its own. The second test joins a few captions to pin keys that player
 * one uses, with 0 and 237 as codes that have none.
 */
#include "input/KeyName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Vermora
{
// Every code against the captions named one by one and by range; the rest are "UNKNOWN".
TEST(KeyName, EveryCode)
{
    std::map<uint32_t, std::string> expected = {
        {8, "BACK"},      {9, "TAB"},       {13, "ENTER"},     {19, "PAUSE"},   {20, "SCROLL"},    {27, "ESC"},
        {28, "INSERT"},   {29, "DEL"},      {32, "SPACE"},     {43, "PLUS"},    {44, "COMMA"},     {45, "MINUS"},
        {46, "DOT"},      {47, "SLASH"},    {96, "HOME"},      {97, "LEFT"},    {98, "UP"},        {99, "RIGHT"},
        {100, "DOWN"},    {101, "PGUP"},    {102, "PGDOWN"},   {103, "END"},    {126, "~"},        {127, "NUMLOCK"},
        {170, "NUMMULT"}, {171, "NUMPLUS"}, {173, "NUMMINUS"}, {174, "NUMDEL"}, {175, "NUMSLASH"}, {225, "LSHIFT"},
        {226, "RSHIFT"},  {229, "CAPS"},    {235, "LWIN"},     {236, "RWIN"},   {238, "CTRL"},     {239, "ALT"},
        {48, "0"},        {57, "9"},        {65, "A"},         {90, "Z"},       {176, "NUM0"},     {185, "NUM9"},
        {190, "F1"},      {199, "F10"},     {201, "F12"},
    };
    // The map already holds both ends of the run, so only 1 to 8 are added: digit 3 gives code 51
    // "3" and code 179 "NUM3".
    for (uint32_t digit = 1; digit < 9; ++digit)
    {
        expected[48 + digit] = std::to_string(digit);
        expected[176 + digit] = "NUM" + std::to_string(digit);
    }
    for (uint32_t letter = 'B'; letter < 'Z'; ++letter)
        expected[letter] = std::string(1, char(letter));
    // F1 is code 190, so key f sits at 189 + f: f = 11 gives code 200.
    for (uint32_t f = 2; f < 12; ++f)
        expected[189 + f] = "F" + std::to_string(f);

    for (uint32_t code = 0; code < 300; ++code)
    {
        auto found = expected.find(code);
        EXPECT_EQ(KeyName(code), found != expected.end() ? found->second : "UNKNOWN") << code;
    }
    EXPECT_EQ(KeyName(0xFFFFFFFFu), "UNKNOWN");
}

TEST(KeyName, DefaultKeysOfPlayerOne)
{
    EXPECT_EQ(KeyName(97) + " " + KeyName(65) + " " + KeyName(0), "LEFT A UNKNOWN");
    EXPECT_EQ(KeyName(100) + " " + KeyName(83) + " " + KeyName(237), "DOWN S UNKNOWN") << "either Shift has no caption";
}
} // namespace Vermora
