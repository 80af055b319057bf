#include "vbscript/builtins/Builtins.h"
#include "vbscript/builtins/RegExpObjects.h"

namespace vbscript::builtins {

automation::ObjectRef createBuiltinObject(const QString &className) {
    if (className.compare(QLatin1String("RegExp"), Qt::CaseInsensitive) == 0)
        return automation::makeRef<RegExp>();
    return {};
}

} // namespace vbscript::builtins
