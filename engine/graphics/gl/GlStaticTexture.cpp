/*
 * Builds an immovable-content texture from raw image data: the shape of the data picks the target,
 * the size is checked, a texture name is made and bound, and then every mip is uploaded. There are
 * two upload paths. With texture storage, all levels are allocated at once and then filled;
 * without it, each level is specified on its own, and array levels are specified empty before
 * their layers are filled. The GL calls act on the texture bound by BindForCreation, so nothing
 * may rebind that unit in between.
 */
#include "engine/graphics/gl/GlStaticTexture.h"

#include "engine/base/Exception.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlPixelFormat.h"
#include "engine/graphics/gl/GlSampling.h"
#include "engine/graphics/gl/GlTextures.h"

#include <algorithm>

namespace Corvane::Graphics
{
namespace
{
// A zero depth, height or count means that the dimension is absent. A width of 256 and a height of
// 256 with count 0 give GL_TEXTURE_2D; with count 1 they give an array of one layer, not a plain
// texture.
GLenum ChooseTarget(const RawTextureData& data)
{
    if (data.GetDepth() > 0)
    {
        if (data.GetCount() > 0)
            throw new Exception("Arrays of 3D textures are not supported");
        return GL_TEXTURE_3D;
    }
    if (data.GetHeight() > 0)
        return data.GetCount() > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    return data.GetCount() > 0 ? GL_TEXTURE_1D_ARRAY : GL_TEXTURE_1D;
}

// Fixes the size and format of all levels in one call; OpenGL derives the smaller mips from the
// top one. Array layers take the parameter after the last real dimension: depth for a 2D array,
// height for a 1D array. Layers are not halved from mip to mip, as a 3D depth is.
void AllocateStorage(GLenum target, const RawTextureData& data, GLenum internalFormat)
{
    GLsizei mips = data.GetMips();
    switch (target)
    {
    case GL_TEXTURE_3D:
        glTexStorage3D(target, mips, internalFormat, data.GetWidth(), data.GetHeight(), data.GetDepth());
        break;
    case GL_TEXTURE_2D_ARRAY:
        glTexStorage3D(target, mips, internalFormat, data.GetWidth(), data.GetHeight(), data.GetCount());
        break;
    case GL_TEXTURE_2D:
        glTexStorage2D(target, mips, internalFormat, data.GetWidth(), data.GetHeight());
        break;
    case GL_TEXTURE_1D_ARRAY:
        glTexStorage2D(target, mips, internalFormat, data.GetWidth(), data.GetCount());
        break;
    default:
        glTexStorage1D(target, mips, internalFormat, data.GetWidth());
        break;
    }
}

// One mip of one texture: the region of the image it fills and where its bytes are.
struct MipUpload
{
    GLenum target;
    GLint level;
    GLsizei width;
    GLsizei height;
    // Halved with each mip for a 3D texture, and 1 for the other targets.
    GLsizei depth;
    // The layer of an array texture, 0 otherwise.
    GLint layer;
    // Null while an array level is being specified; set for each layer before its upload.
    const void* bytes;
    // The size of one layer's mip, not of the whole array level.
    GLsizei byteSize;
};

// Without allocated storage the level is first specified empty, then every texture fills its part.
void SpecifyLevel(const MipUpload& mip, const GlPixelFormat& format, GLsizei layers)
{
    // glTexImage takes the internal format as a signed integer, while the compressed calls take it
    // as GLenum.
    GLint internal = static_cast<GLint>(format.internalFormat);
    switch (mip.target)
    {
    case GL_TEXTURE_2D_ARRAY:
        // The byte size must cover the whole level: 8 layers of 1024 bytes are declared as 8192,
        // though no data is passed yet.
        if (format.compressed)
            glCompressedTexImage3D(mip.target, mip.level, format.internalFormat, mip.width, mip.height, layers, 0,
                                   mip.byteSize * layers, nullptr);
        else
            glTexImage3D(mip.target, mip.level, internal, mip.width, mip.height, layers, 0, format.format, format.type,
                         nullptr);
        break;
    case GL_TEXTURE_1D_ARRAY:
        if (format.compressed)
            glCompressedTexImage2D(mip.target, mip.level, format.internalFormat, mip.width, layers, 0,
                                   mip.byteSize * layers, nullptr);
        else
            glTexImage2D(mip.target, mip.level, internal, mip.width, layers, 0, format.format, format.type, nullptr);
        break;
    // From here on the targets have no layers, so one call both specifies the level and uploads
    // its bytes.
    case GL_TEXTURE_3D:
        if (format.compressed)
            glCompressedTexImage3D(mip.target, mip.level, format.internalFormat, mip.width, mip.height, mip.depth, 0,
                                   mip.byteSize, mip.bytes);
        else
            glTexImage3D(mip.target, mip.level, internal, mip.width, mip.height, mip.depth, 0, format.format,
                         format.type, mip.bytes);
        break;
    case GL_TEXTURE_2D:
        if (format.compressed)
            glCompressedTexImage2D(mip.target, mip.level, format.internalFormat, mip.width, mip.height, 0, mip.byteSize,
                                   mip.bytes);
        else
            glTexImage2D(mip.target, mip.level, internal, mip.width, mip.height, 0, format.format, format.type,
                         mip.bytes);
        break;
    default:
        if (format.compressed)
            glCompressedTexImage1D(mip.target, mip.level, format.internalFormat, mip.width, 0, mip.byteSize, mip.bytes);
        else
            glTexImage1D(mip.target, mip.level, internal, mip.width, 0, format.format, format.type, mip.bytes);
        break;
    }
}

// Writes into a level that already exists, either from AllocateStorage or from SpecifyLevel. The
// region starts at offset 0 except along the layer axis.
void FillLevel(const MipUpload& mip, const GlPixelFormat& format)
{
    GLenum f = format.format;
    GLenum t = format.type;
    // Compressed uploads name the internal format where the others give a format and type.
    GLenum c = format.internalFormat;
    switch (mip.target)
    {
    // The layer is the z offset, and a depth of 1 limits the write to that layer.
    case GL_TEXTURE_2D_ARRAY:
        if (format.compressed)
            glCompressedTexSubImage3D(mip.target, mip.level, 0, 0, mip.layer, mip.width, mip.height, 1, c, mip.byteSize,
                                      mip.bytes);
        else
            glTexSubImage3D(mip.target, mip.level, 0, 0, mip.layer, mip.width, mip.height, 1, f, t, mip.bytes);
        break;
    // A 1D array keeps its layers as rows, so the layer is the y offset and the height is 1.
    case GL_TEXTURE_1D_ARRAY:
        if (format.compressed)
            glCompressedTexSubImage2D(mip.target, mip.level, 0, mip.layer, mip.width, 1, c, mip.byteSize, mip.bytes);
        else
            glTexSubImage2D(mip.target, mip.level, 0, mip.layer, mip.width, 1, f, t, mip.bytes);
        break;
    case GL_TEXTURE_3D:
        if (format.compressed)
            glCompressedTexSubImage3D(mip.target, mip.level, 0, 0, 0, mip.width, mip.height, mip.depth, c, mip.byteSize,
                                      mip.bytes);
        else
            glTexSubImage3D(mip.target, mip.level, 0, 0, 0, mip.width, mip.height, mip.depth, f, t, mip.bytes);
        break;
    case GL_TEXTURE_2D:
        if (format.compressed)
            glCompressedTexSubImage2D(mip.target, mip.level, 0, 0, mip.width, mip.height, c, mip.byteSize, mip.bytes);
        else
            glTexSubImage2D(mip.target, mip.level, 0, 0, mip.width, mip.height, f, t, mip.bytes);
        break;
    default:
        if (format.compressed)
            glCompressedTexSubImage1D(mip.target, mip.level, 0, mip.width, c, mip.byteSize, mip.bytes);
        else
            glTexSubImage1D(mip.target, mip.level, 0, mip.width, f, t, mip.bytes);
        break;
    }
}

bool IsArray(GLenum target)
{
    return target == GL_TEXTURE_1D_ARRAY || target == GL_TEXTURE_2D_ARRAY;
}

// Rows of a mip are whole texels apart; the row length is given to OpenGL in texels.
GLint RowLength(const RawTextureData& data, const GlPixelFormat& format, int32_t mip)
{
    // Compressed data has no texel rows; 0 makes OpenGL go by the image's own width.
    if (format.compressed)
        return 0;
    // A pitch may include padding: 64 bytes at 4 bytes a texel give 16, even if the mip is only 15
    // texels wide. A pitch of 66 can't be expressed in whole texels and is refused.
    int32_t linePitch = data.GetMipLinePitch(mip);
    if (linePitch % format.pixelSize != 0)
        throw new Exception("Wrong line pitch");
    return linePitch / format.pixelSize;
}

void UploadMips(GLenum target, const RawTextureData& data, const GlPixelFormat& format, bool storage)
{
    // Arrays are sent one layer at a time: the layers of a mip lie an image size apart, each with all its mips.
    GLsizei layers = IsArray(target) ? data.GetCount() : 1;
    // 1D uploads send a single row at a time, so the distance between rows doesn't matter.
    bool hasRows = target != GL_TEXTURE_1D && target != GL_TEXTURE_1D_ARRAY;
    for (int32_t j = 0; j < data.GetMips(); ++j)
    {
        MipUpload mip{};
        mip.target = target;
        mip.level = j;
        // Each mip halves the sides, rounding down but never below 1: at mip 7, 256 x 64 becomes 2
        // x 1, as 64 >> 7 is 0.
        mip.width = std::max(data.GetWidth() >> j, 1);
        mip.height = std::max(data.GetHeight() >> j, 1);
        mip.depth = std::max(data.GetDepth() >> j, 1);
        mip.byteSize = data.GetMipSize(j);
        if (hasRows)
            glPixelStorei(GL_UNPACK_ROW_LENGTH, RowLength(data, format, j));
        // Must come before the layer loop, because specifying a level again would discard the
        // layers already filled.
        if (!storage && IsArray(target))
            SpecifyLevel(mip, format, layers);
        for (GLint layer = 0; layer < layers; ++layer)
        {
            mip.layer = layer;
            mip.bytes = data.GetMipData(layer, j);
            // Plain textures without storage are specified and filled in one call, and their loop
            // runs just once.
            if (storage || IsArray(target))
                FillLevel(mip, format);
            else
                SpecifyLevel(mip, format, layers);
        }
        // Later uploads of other code must not inherit this image's rows.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
}
} // namespace

ptr<GlTexture> CreateGlStaticTexture(const ptr<GlDevice>& device, const RawTextureData& data,
                                     const SamplerSettings& settings)
{
    try
    {
        GLenum target = ChooseTarget(data);
        // Checked before any GL object is made. The last argument is the depth for 3D and the
        // layer count otherwise.
        CheckTextureSize(*device, target, data.GetWidth(), data.GetHeight(),
                         target == GL_TEXTURE_3D ? data.GetDepth() : data.GetCount());
        ptr<GlInternalTexture> internal(new GlInternalTexture(device));
        GlPixelFormat format = ToGlPixelFormat(data.GetPixelFormat());
        // OpenGL's default pads rows to 4 bytes, so a row of 9 bytes would be read as 12. With 1,
        // rows lie exactly as far apart as the row length says.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        internal->SetTarget(target);
        BindForCreation(target, internal->GetName());
        bool storage = device->Has(GlDevice::TextureStorage);
        if (storage)
            AllocateStorage(target, data, format.internalFormat);
        try
        {
            UploadMips(target, data, format, storage);
        }
        catch (Exception*)
        {
            // An exception inside a mip skips the reset at the end of the loop body, so it is
            // repeated here before passing the error on.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            throw;
        }
        if (!storage)
        {
            // The default maximum level is 1000, and a mipmapped texture lacking levels in its
            // range is incomplete. With 5 mips the maximum becomes 4. Allocated storage already
            // fixes its level count.
            glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, 0);
            glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, data.GetMips() - 1);
        }
        // A mipmapping filter is used only if there is a second mip to filter with, whatever the
        // settings ask for.
        ApplyToTexture(target, ToGlSampling(settings, settings.mipMapping && data.GetMips() >= 2));
        return new GlTexture(internal);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create static texture", error);
    }
}
} // namespace Corvane::Graphics
