#include "system/FolderListing.h"

#include "system/PathResolver.h"

#include "automation/VbError.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace sys {
namespace {

// One element of a pattern.
struct Token {
    enum class Kind { Star, Any, Digit, List, Char };
    Kind kind = Kind::Char;
    QChar ch;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges; // List: inclusive ranges

    bool matches(QChar c) const {
        switch (kind) {
            case Kind::Any: return true;
            case Kind::Digit: return c >= u'0' && c <= u'9';
            case Kind::Char: return c == ch;
            case Kind::List: {
                const bool in = std::any_of(ranges.begin(), ranges.end(),
                                            [c](const auto &r) { return c >= r.first && c <= r.second; });
                return in != negated;
            }
            case Kind::Star: break;
        }
        return false;
    }
};

[[noreturn]] void invalidPattern() {
    throw automation::VbError(automation::errc::kInvalidPatternString);
}

// "[" ... "]" from `i` (just past "["); an empty list matches no character
// and consumes none, so it is left out.
void parseList(const QString &pattern, qsizetype &i, std::vector<Token> &tokens) {
    Token token;
    token.kind = Token::Kind::List;
    const qsizetype start = i;
    if (i < pattern.size() && pattern[i] == u'!') {
        token.negated = true;
        ++i;
    }
    while (i < pattern.size() && pattern[i] != u']') {
        const QChar first = pattern[i++];
        if (i + 1 < pattern.size() && pattern[i] == u'-' && pattern[i + 1] != u']') {
            const QChar last = pattern[i + 1];
            if (last < first) invalidPattern();
            token.ranges.emplace_back(first, last);
            i += 2;
        } else {
            token.ranges.emplace_back(first, first);
        }
    }
    if (i >= pattern.size()) invalidPattern();
    ++i; // "]"
    if (i - start > 1) tokens.push_back(std::move(token));
}

std::vector<Token> parsePattern(const QString &pattern) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i++];
        Token token;
        if (c == u'*') {
            if (!tokens.empty() && tokens.back().kind == Token::Kind::Star) continue;
            token.kind = Token::Kind::Star;
        } else if (c == u'?') {
            token.kind = Token::Kind::Any;
        } else if (c == u'#') {
            token.kind = Token::Kind::Digit;
        } else if (c == u'[') {
            parseList(pattern, i, tokens);
            continue;
        } else {
            token.ch = c;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Windows wildcards ("*", "?" only, letter case ignored) as a toolkit pattern
// over lower-cased names.
QString likePatternOfWildcards(const QString &wildcards) {
    QString out;
    for (const QChar c : wildcards.toLower()) {
        if (c == u'[' || c == u'#') {
            out += u'[';
            out += c;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

bool isFolder(const QByteArray &native, const dirent *e) {
    if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return e->d_type == DT_DIR;
    struct stat st {};
    return ::stat((native + '/' + e->d_name).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool likeMatch(const QString &name, const QString &pattern) {
    const std::vector<Token> tokens = parsePattern(pattern);
    // matched[j]: the tokens so far match the first j characters of the name.
    std::vector<char> matched(name.size() + 1, 0), next(name.size() + 1, 0);
    matched[0] = 1;
    for (const Token &token : tokens) {
        if (token.kind == Token::Kind::Star) {
            next[0] = matched[0];
            for (qsizetype j = 1; j <= name.size(); ++j)
                next[j] = matched[j] || next[j - 1];
        } else {
            next[0] = 0;
            for (qsizetype j = 1; j <= name.size(); ++j)
                next[j] = matched[j - 1] && token.matches(name[j - 1]);
        }
        matched.swap(next);
    }
    return matched[name.size()];
}

QStringList listFolderFiles(const QString &folder) {
    QString real = resolveExisting(folder);
    if (real.isEmpty() || !folderExists(real)) return {};
    while (real.size() > 1 && real.endsWith(u'/'))
        real.chop(1);
    const QByteArray native = QFile::encodeName(real);
    DIR *dir = ::opendir(native.constData());
    if (!dir) throw automation::VbError(automation::errc::kPathFileAccessError);
    QStringList names;
    while (const dirent *e = ::readdir(dir)) {
        if (!isFolder(native, e)) names.append(QFile::decodeName(e->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

FirstFile findFirst(const QString &path) {
    for (const QChar c : path)
        if (c < u' ' || c == u'|' || c == u'"')
            throw automation::VbError(automation::errc::kBadFileNameOrNumber);
    QString normal = path;
    normal.replace(u'\\', u'/');
    const qsizetype slash = normal.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : normal.left(slash + 1);
    const QString name = normal.mid(slash + 1);
    if (!name.contains(u'*') && !name.contains(u'?') && !name.isEmpty()) {
        const QString real = resolveExisting(path);
        if (!isRealFile(real)) return {};
        return {real.mid(real.lastIndexOf(u'/') + 1), real};
    }
    const QString like = likePatternOfWildcards(name.isEmpty() ? QStringLiteral("*") : name);
    // "*.*" and its kin also match names without an extension.
    const QString withoutDotStar = like.endsWith(QLatin1String(".*")) ? like.chopped(2) : QString();
    for (const QString &candidate : listFolderFiles(folder)) {
        const QString lower = candidate.toLower();
        if (likeMatch(lower, like) || (!withoutDotStar.isEmpty() && likeMatch(lower, withoutDotStar)))
            return {candidate, {}};
    }
    return {};
}

QString findFirstFile(const QString &path) {
    return findFirst(path).name;
}

} // namespace sys
