/*
 * Decides from one table whether a texture format can carry given bind flags and whether a view of
 * a given format fits over a resource. Both checks look up the format's row and compare its use
 * bits with what is asked. A typeless format has no uses of its own, so for textures it takes the
 * combined uses of its family, while for views it only widens the choice to the typed members of
 * that family. The table is constant and the functions keep no state, so they can be called in any
 * order.
 */
#include "FakeFormats.h"

#include <algorithm>
#include <iterator>

namespace D3D11Fake
{
namespace
{
// What a format can be viewed as; typeless formats are never viewed, only the typed ones of their family.
enum Use : unsigned
{
    // Separate bits, so that a row can combine them and UsesOf can merge the rows of a family with
    // a bitwise or.
    Resource = 1,
    Target = 2,
    Depth = 4,
    Typeless = 8,
};

struct FormatRow
{
    unsigned format;
    // The typeless format of the family; the format itself when it has no family.
    unsigned family;
    unsigned uses;
};

// Feature level 10's required support; what it leaves optional (render targets of three 32-bit channels)
// is refused, as the least capable device of the level does.
constexpr unsigned Both = Resource | Target;
// Each format has one row, and a family is tied together by the number of its typeless member. A
// format without a row is rejected by both checks, so supporting one means adding it here with the
// right family.
constexpr FormatRow Formats[] = {
    {1, 1, Typeless},   {2, 1, Both},       {3, 1, Both},       {4, 1, Both},       {5, 5, Typeless},
    {6, 5, Resource},   {7, 5, Resource},   {8, 5, Resource},   {9, 9, Typeless},   {10, 9, Both},
    {11, 9, Both},      {12, 9, Both},      {13, 9, Both},      {14, 9, Both},      {15, 15, Typeless},
    {16, 15, Both},     {17, 15, Both},     {18, 15, Both},     {19, 19, Typeless}, {20, 19, Depth},
    {21, 19, Resource}, {22, 19, Resource}, {23, 23, Typeless}, {24, 23, Both},     {25, 23, Both},
    {26, 26, Both},     {27, 27, Typeless}, {28, 27, Both},     {29, 27, Both},     {30, 27, Both},
    {31, 27, Both},     {32, 27, Both},     {33, 33, Typeless}, {34, 33, Both},     {35, 33, Both},
    {36, 33, Both},     {37, 33, Both},     {38, 33, Both},     {39, 39, Typeless}, {40, 39, Depth},
    {41, 39, Both},     {42, 39, Both},     {43, 39, Both},     {44, 44, Typeless}, {45, 44, Depth},
    {46, 44, Resource}, {47, 44, Resource}, {48, 48, Typeless}, {49, 48, Both},     {50, 48, Both},
    {51, 48, Both},     {52, 48, Both},     {53, 53, Typeless}, {54, 53, Both},     {55, 53, Depth},
    {56, 53, Both},     {57, 53, Both},     {58, 53, Both},     {59, 53, Both},     {60, 60, Typeless},
    {61, 60, Both},     {62, 60, Both},     {63, 60, Both},     {64, 60, Both},     {65, 65, Both},
    {70, 70, Typeless}, {71, 70, Resource}, {72, 70, Resource}, {73, 73, Typeless}, {74, 73, Resource},
    {75, 73, Resource}, {76, 76, Typeless}, {77, 76, Resource}, {78, 76, Resource}, {79, 79, Typeless},
    {80, 79, Resource}, {81, 79, Resource}, {82, 82, Typeless}, {83, 82, Resource}, {84, 82, Resource},
    {85, 85, Both},
};

// Returns a pointer into the table, or null for an unlisted format. As formats don't repeat, equal
// pointers mean equal formats, which CheckViewFormat relies on.
const FormatRow* Find(DXGI_FORMAT format)
{
    auto row = std::find_if(std::begin(Formats), std::end(Formats),
                            [&](const FormatRow& candidate) { return candidate.format == unsigned(format); });
    return row != std::end(Formats) ? row : nullptr;
}

// The uses of the format, or of every format of its family when it is typeless.
unsigned UsesOf(const FormatRow& row)
{
    if (!(row.uses & Typeless))
        return row.uses;
    // For format 19 the members add Depth from 20 and Resource from 21 and 22, giving 5: a texture
    // of it can be bound as depth stencil or shader resource but not as render target. The
    // Typeless bit comes in from the family's own row and is masked off at the end.
    unsigned uses = 0;
    for (const FormatRow& member : Formats)
        if (member.family == row.family)
            uses |= member.uses;
    return uses & ~unsigned(Typeless);
}

unsigned UseOf(ViewKind kind)
{
    switch (kind)
    {
    case ViewKind::ShaderResource:
        return Resource;
    case ViewKind::RenderTarget:
        return Target;
    case ViewKind::DepthStencil:
        // Depth is returned after the switch, so control reaches a return for any value of kind.
        break;
    }
    return Depth;
}

UINT BindFlagOf(ViewKind kind)
{
    switch (kind)
    {
    case ViewKind::ShaderResource:
        return D3D11_BIND_SHADER_RESOURCE;
    case ViewKind::RenderTarget:
        return D3D11_BIND_RENDER_TARGET;
    case ViewKind::DepthStencil:
        break;
    }
    return D3D11_BIND_DEPTH_STENCIL;
}
} // namespace

// Each requested binding must be among the uses; one that is missing refuses the whole set. Other
// bind flags aren't looked at, and flags of 0 pass for any listed format.
HRESULT CheckTextureFormat(DXGI_FORMAT format, UINT bindFlags)
{
    const FormatRow* row = Find(format);
    if (row == nullptr)
        return E_INVALIDARG;
    unsigned uses = UsesOf(*row);
    if ((bindFlags & D3D11_BIND_SHADER_RESOURCE && !(uses & Resource)) ||
        (bindFlags & D3D11_BIND_RENDER_TARGET && !(uses & Target)) ||
        (bindFlags & D3D11_BIND_DEPTH_STENCIL && !(uses & Depth)))
        return E_INVALIDARG;
    return S_OK;
}

HRESULT CheckViewFormat(DXGI_FORMAT resourceFormat, UINT resourceBindFlags, DXGI_FORMAT viewFormat, ViewKind kind)
{
    const FormatRow* resource = Find(resourceFormat);
    const FormatRow* view = Find(viewFormat);
    if (!(resourceBindFlags & BindFlagOf(kind)) || resource == nullptr || view == nullptr)
        return E_INVALIDARG;
    // A typed resource accepts only its own format: over 28 a view of 29 is refused although both
    // belong to family 27. Over the typeless 27 either is accepted. The next test then rejects a
    // typeless view, even one equal to the resource's format.
    bool sameFormat = view == resource || ((resource->uses & Typeless) && view->family == resource->family);
    if (!sameFormat || (view->uses & Typeless) || !(view->uses & UseOf(kind)))
        return E_INVALIDARG;
    return S_OK;
}
} // namespace D3D11Fake
