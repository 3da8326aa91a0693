#include "platform/core/FormatSettings.h"

namespace core {

const FormatSettings& FormatSettings::PtBR() {
    static const FormatSettings settings;
    return settings;
}

}  // namespace core
