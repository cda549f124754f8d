/*
 * Passes each key to the localized constants, which must outlive the accessor.
 */
#include "render/ConstantsAccessor.h"

#include "core/LocalizedConstants.h"

namespace Vermora::Render
{
std::string ConstantsAccessor::Get(const std::string& key) const
{
    return constants->Get(key);
}
} // namespace Vermora::Render
