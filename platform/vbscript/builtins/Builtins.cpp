#include "vbscript/builtins/Builtins.h"

#include <vector>

#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {

std::span<const Entry> functions() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> entries;
        for (const auto family :
             {stringFunctions(), conversionFunctions(), mathFunctions(), arrayAndTypeFunctions(),
              dateFunctions(), formatFunctions(), engineFunctions(), byteStringFunctions(), escapeFunctions(),
              localeFunctions(), pictureFunctions()})
            entries.insert(entries.end(), family.begin(), family.end());
        return entries;
    }();
    return all;
}

} // namespace vbscript::builtins
