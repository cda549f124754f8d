/*
 * Checks the shape of state records: how many fields an object writes, in which order and of which
 * width. An object is built in a fresh scene and writes its record into a stream that keeps sizes
 * in place of data; the sizes become a string of digits, compared position by position with an
 * expanded layout code. Values do not matter there, so a changed number passes while an added or
 * dropped field fails. Parts whose record includes their owner's are compared by their real bytes
 * instead.
 */
#include "engine/base/StreamWriter.h"
#include "game/objects/base/Bait.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/props/Drop.h"
#include "game/objects/props/Dust.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/devices/LiveTree.h"
#include "game/objects/props/Puddle.h"
#include "game/objects/props/RisingVapor.h"
#include "game/objects/props/SlidingVapor.h"
#include "game/objects/props/SprayingVapor.h"
#include "game/objects/props/Stain.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/objects/DeviceScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

namespace
{

// The size of every write a state record makes, in order: one entry per field.
class LayoutStream : public Corvane::OutputStream
{
public:
    // The data is ignored, so even a zero-byte write leaves an entry.
    void Write(const void*, uint32_t size) override { sizes.push_back(size); }

    std::vector<uint32_t> sizes;
};

// Field codes: z a zloat or 32-bit integer (4 bytes), b a flag (1 byte), s a shortly integer
// (any length), 0 the empty name's bytes, t a timer, O the object record of an unnamed object;
// the other capitals name the shared records.
std::string Expand(const std::string& codes)
{
    // Records may name other records: K holds C, C holds F and F holds O. Shared fields are thus
    // spelled once, and a change to one entry reaches the layouts built on it.
    static const std::pair<char, const char*> Records[] = {
        {'t', "zzbb"},
        {'O', "sss0bbzzzzzzzzzzzb"},
        {'F', "Obbzzzzzzzz"},        // food
        {'C', "Fsbt"},               // creature
        {'P', "szzzzzzzz"},          // growth pulse
        {'G', "zzzttt"},             // fidget
        {'W', "zzzz"},               // berry wobble
        {'V', "Ozbzz"},              // vapour part
        {'K', "Czbbbbbbbzzzz"},      // walker
        {'J', "Ktbzzzzzzz"},         // jumper
        {'Y', "Kttbzzzzzzbzzzzzzz"}, // flyer
        {'L', "ttzzbb"},             // bleater
        {'A', "ttzz"},               // straight walker behaviour
        {'Q', "ttzzz"},              // circle walker behaviour
    };
    std::string expanded = codes;
    // Each pass opens one level of codes, and the loop ends after a pass that replaces nothing.
    // "KA" takes five passes: K opens to C, C to F, F to O, O to plain fields, and the fifth finds
    // nothing left. No record may contain itself, directly or through another, or the loop would
    // never end.
    for (bool changed = true; changed;)
    {
        changed = false;
        std::string next;
        for (char c : expanded)
        {
            bool found = false;
            // Codes in the table must be unique, because a second match would append its fields as
            // well.
            for (const auto& [code, fields] : Records)
                if (c == code)
                {
                    next += fields;
                    found = changed = true;
                }
            if (!found)
                next += c;
        }
        expanded = next;
    }
    return expanded;
}

// The record's writes as digits of their sizes, shortly integers being any length.
std::string Written(const std::function<void(Corvane::StreamWriter&)>& write)
{
    Corvane::ptr<LayoutStream> stream(new LayoutStream);
    Corvane::StreamWriter writer(stream);
    write(writer);
    std::string digits;
    // A write of 10 bytes or more becomes '?', which matches no field code, while an empty name's
    // zero-byte write becomes '0' and matches the code 0.
    for (uint32_t size : stream->sizes)
        digits += size < 10 ? char('0' + size) : '?';
    return digits;
}

bool Matches(const std::string& written, const std::string& codes)
{
    std::string fields = Expand(codes);
    // The loop below indexes both strings with one counter, so their lengths must agree first.
    if (written.size() != fields.size())
        return false;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        // For "zsb" the writes must be 4, then a digit from 1 to 9, then 1, so "421" matches and
        // "401" does not. The letter s stays as it is in want, so such a field can pass through
        // the shortly test alone.
        char want = fields[i] == 'z' ? '4' : fields[i] == 'b' ? '1' : fields[i];
        bool shortly = fields[i] == 's' && written[i] >= '1' && written[i] <= '9';
        if (!shortly && written[i] != want)
            return false;
    }
    return true;
}

ObjectParams Params(ObjectKind kind)
{
    return ObjectParams(kind, Z(1200), Z(900), Bits(0x3F000000), Z(0), Z(1)); // size 0.5
}

// One row of the layout table. The name labels failures, the kind is what the finished object must
// report, and the layout is in Expand's codes.
struct Family
{
    const char* name;
    ObjectKind kind;
    // Builds the object in the scene; null for the kinds the object service makes.
    std::function<Object*(GameEngine&)> make;
    std::string layout;
};

Object* Adopt(GameEngine& engine, Object* object)
{
    engine.AdoptObject(object);
    return object;
}

Object* MakeWormHead(GameEngine& engine)
{
    return Adopt(engine, new WormHead(Params(BLACKWORMHEAD), &engine, false, false));
}

// No tick runs between building a whole and this search, so parts that are still unfiled must be
// looked for too. Back comes before front, which decides the object PartOf takes when several
// match.
std::vector<Object*> InBox(GameEngine& engine, ObjectKind kind)
{
    std::vector<Object*> found;
    Box* box = engine.GetBox();
    for (const std::vector<Object*>* list : {&box->back.objects, &box->front.objects, &box->unfiled})
        for (Object* object : *list)
            if (object->GetKind() == kind)
                found.push_back(object);
    return found;
}

// The first object of the kind that the maker brought into the box.
std::function<Object*(GameEngine&)> PartOf(std::function<Object*(GameEngine&)> maker, ObjectKind kind)
{
    // Maker and kind are captured by value, because the function is stored in the table and runs
    // after this call has returned. The maker's own result is dropped; if no part is found, the
    // null fails the test's assertion.
    return [maker, kind](GameEngine& engine) -> Object*
    {
        maker(engine);
        std::vector<Object*> found = InBox(engine, kind);
        return found.empty() ? nullptr : found.front();
    };
}

std::function<Object*(GameEngine&)> PartOf(ObjectKind maker, ObjectKind kind)
{
    return PartOf([maker](GameEngine& engine) { return MakeObject(engine, Params(maker)); }, kind);
}

// The three vapours share a kind, and so do the two trees, so their rows call a constructor to
// pick the class. Rows with PartOf build a whole and test one part of it. In "Ozsbz" the object
// record is followed by 4 bytes, a shortly integer, 1 byte and 4 bytes.
const Family Families[] = {
    {"light", LIGHT, nullptr, "Ozsbz"},
    {"lamp", LAMP, nullptr, "Otttsbbbszs"},
    {"feeder", FLEAFEEDER, nullptr, "Obzzzzzzzstt"},
    {"trigger feeder", TRIGGERFEEDER, nullptr, "O"},
    {"feeder stand", FEEDERSTAND, nullptr, "O"},
    {"display", DISPLAY, nullptr, "O"},
    {"stain", STAIN, [](GameEngine& e) { return Adopt(e, new Stain(Params(STAIN), &e, 1, true)); }, "Ozbz"},
    {"berry root", BERRYROOT, [](GameEngine& e) { return Adopt(e, new BerryRoot(Params(BERRYROOT), &e, false, 0)); },
     "Obbzzbs"},
    {"berry", BERRY, nullptr, "FzzWzs"},
    {"puddle", PUDDLE,
     [](GameEngine& e) { return Adopt(e, new Puddle(Params(PUDDLE), &e, 1, nullptr, nullptr, false)); },
     "Osszbzzzzbzz"},
    {"drop", DROP, [](GameEngine& e) { return Adopt(e, new Drop(Params(DROP), &e, 1)); }, "Oszzzzz"},
    {"spraying vapour", VAPOR, [](GameEngine& e) { return Adopt(e, new SprayingVapor(Params(VAPOR), &e)); }, "Vzzzzzz"},
    {"rising vapour", VAPOR, [](GameEngine& e) { return Adopt(e, new RisingVapor(Params(VAPOR), &e, 1)); }, "Vz"},
    {"sliding vapour", VAPOR, [](GameEngine& e) { return Adopt(e, new SlidingVapor(Params(VAPOR), &e)); }, "Vzzzz"},
    {"dust", DUST, [](GameEngine& e) { return Adopt(e, new Dust(Params(DUST), &e)); }, "V"},
    {"sprayer", SPRAYER, nullptr, "Ottt"},
    {"humidifier", HUMIDIFIER, nullptr, "Ottzbsz"},
    {"ventiduct", VENTIDUCT, nullptr, "Otbbzbs"},
    {"ventipane", VENTIPANE, nullptr, "Otbbbzzbs"},
    {"floor reel", FLOORREEL, nullptr, "Obzz"},
    {"floor tube", FLOORTUBE, nullptr, "Obb"},
    {"floor humidifier", FLOORHUMIDIFIER, nullptr, "Otttbbbss"},
    {"ramp lamp", RAMPLAMP, nullptr, "Obz"},
    {"egg", REDEGG, [](GameEngine& e) { return Adopt(e, new Egg(REDEGG, Params(REDEGG), &e, false, nullptr)); },
     "FbPGtz"},
    {"aphid", GREENAPHID, nullptr, "KLAtP"},
    {"flea", FLEA, nullptr, "JLAtt"},
    {"fly", FLY, nullptr, "YQzzzzzzbbtttt"},
    {"larva head", LARVAHEAD, nullptr, "Css"},
    {"larva segment", LARVASEGMENT, PartOf(LARVAHEAD, LARVASEGMENT), "Css"},
    // A head without a route: the point count and no point.
    {"worm head", BLACKWORMHEAD, MakeWormHead,
     "Csttt"
     "zzzzzzz"
     "bbszsz"
     "bbbbb"
     "sssss"},
    {"worm segment", WORMSEGMENT, PartOf(MakeWormHead, WORMSEGMENT), "Fzzzzztsbbbss"},
    {"display stand", DISPLAYSTAND, PartOf(DISPLAY, DISPLAYSTAND), "Ob"},
    {"green bug", GREENBUG, nullptr, "KA"},
    {"green bug head", GREENBUGHEAD, PartOf(GREENBUG, GREENBUGHEAD), "FzttbzzzbbbzG"},
    {"green bug body", GREENBUGBODY, PartOf(GREENBUG, GREENBUGBODY), "Fz"},
    {"red bug", REDBUG, nullptr, "KA"},
    {"red bug head", REDBUGHEAD, PartOf(REDBUG, REDBUGHEAD), "FzGz"},
    {"red bug body", REDBUGBODY, PartOf(REDBUG, REDBUGBODY), "Fzbz"},
    {"fire bug", FIREBUG, nullptr, "KA"},
    {"fire bug head", FIREBUGHEAD, PartOf(FIREBUG, FIREBUGHEAD), "FzGzb"},
    {"fire bug body", FIREBUGBODY, PartOf(FIREBUG, FIREBUGBODY), "FztbbbzzzG"},
    // The behaviour's retarget timer is written as the timer's own record: its in-memory form
    // holds addresses, which differ from run to run.
    {"blob", BLOB, nullptr, "Kzztzzzbbzzzzzzzzzzbbttttt"},
    {"blob drop", BLOBDROP, nullptr, "Fz"},
    {"bait", BAIT, [](GameEngine& e) { return Adopt(e, new Bait()); }, "Ob"},
    {"dry tree", TREE, [](GameEngine& e) { return Adopt(e, new DryTree1(Params(TREE), &e, false)); }, "ObbO"},
    {"live tree", TREE, [](GameEngine& e) { return Adopt(e, new LiveTree1(Params(TREE), &e, false)); }, "ObbOtttttttz"},
};

} // namespace

TEST(StateRecordLayout, EachFamilyWritesTheFieldsOfItsRecordInOrder)
{
    for (const Family& family : Families)
    {
        SCOPED_TRACE(family.name);
        // A new scene for each row keeps earlier objects out of the box, so a search by kind finds
        // parts of this row's whole.
        DeviceScene scene;
        Object* object = family.make ? family.make(scene.engine) : MakeObject(scene.engine, Params(family.kind));
        // A failed assertion leaves the test function, so a null here also skips the rows after
        // it.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetKind(), family.kind);
        std::string written = Written([&](Corvane::StreamWriter& writer) { object->WriteState(writer); });
        EXPECT_TRUE(Matches(written, family.layout)) << "writes " << written << "\nwanted " << Expand(family.layout);
    }
}

// A device's anchor, and a sprayer's base, write their own object record and then the whole
// record of the object they belong to.
TEST(StateRecordLayout, AnchorAndSprayerBaseAddTheirOwnersRecord)
{
    const std::pair<ObjectKind, ObjectKind> cases[] = {
        {LAMP, ANCHOR}, {FLOORHUMIDIFIER, ANCHOR}, {SPRAYER, SPRAYERBASE}};
    for (const auto& [ownerKind, partKind] : cases)
    {
        SCOPED_TRACE(ObjectKindName(ownerKind));
        DeviceScene scene;
        Object* owner = MakeObject(scene.engine, Params(ownerKind));
        std::vector<Object*> parts = InBox(scene.engine, partKind);
        // The part must be the only one of its kind, since parts[0] is read below and compared
        // with this one owner.
        ASSERT_EQ(parts.size(), 1u);
        // The expected bytes are the part's object record and then the owner's full record, in
        // that order. Nothing ticks between the writes, so the owner's state is the same in both.
        std::vector<uint8_t> expected = BaseRecordOf(*parts[0]);
        std::vector<uint8_t> ownerRecord = RecordOf(*owner);
        expected.insert(expected.end(), ownerRecord.begin(), ownerRecord.end());
        EXPECT_EQ(RecordOf(*parts[0]), expected);
    }
}

} // namespace Vermora::Game::Testing
