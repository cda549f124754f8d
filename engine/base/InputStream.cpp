/*
 * Gives input streams a default Skip that reads into a scratch buffer and drops the bytes.
 */
#include "engine/base/InputStream.h"

#include "engine/base/Exception.h"

#include <algorithm>

namespace Corvane
{
uint64_t InputStream::Skip(uint64_t count)
{
    constexpr uint32_t PieceSize = 4096;
    uint8_t piece[PieceSize];
    uint64_t skipped = 0;
    try
    {
        while (skipped < count)
        {
            // The minimum is taken in 64 bits before narrowing; a count of 5000 asks for 4096
            // bytes, then 904.
            uint32_t read = Read(piece, uint32_t(std::min<uint64_t>(PieceSize, count - skipped)));
            if (read == 0)
                break;
            skipped += read;
        }
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't skip data in input stream", cause);
    }
    return skipped;
}
} // namespace Corvane
