/*
 * Holds the shared selection lists and the text handling of their entries. The names are
 * fixed-width fields that may lack a closing NUL, so both the text getters and the comparison are
 * bounded by the width. FreeVehicleLists empties the lists and returns their memory.
 */
#include "data/vehicle_lists.h"

#include <cstring>

#include "data/article_list.h"
#include "platform/code_page.h"

namespace {

// The search stops at the width, so a field filled to its last character gives all of them.
QByteArray UpToNul(const char* text, int width) {
    const void* nul = std::memchr(text, '\0', width);
    return QByteArray(text, nul ? static_cast<const char*>(nul) - text : width);
}

// Works on unsigned values, so accented code page 1252 letters sort after ASCII; they are not
// folded.
unsigned char LowerAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// clear() would keep the capacity; swapping with an empty temporary gives the memory back.
template <typename T>
void Release(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

}  // namespace

std::vector<CodeNameEntry> g_pYearList;
std::vector<CodeNameEntry> g_pMakeList;
std::vector<ModelNameEntry> g_pModelList;
// Separate from g_pModelList, so the models of a group can be listed while the groups remain.
std::vector<ModelNameEntry> g_pGroupModelList;
std::vector<CodeNameEntry> g_pCategoryList;
std::vector<CodeNameEntry> g_pSectionList;
std::vector<ArticleTitleEntry> g_pArticleList;

QByteArray CodeNameEntry::nameBytes() const {
    return UpToNul(name.data(), kShortNameLength);
}
QString CodeNameEntry::nameText() const {
    return platform::FromCp1252(nameBytes());
}
QByteArray ModelNameEntry::nameBytes() const {
    return UpToNul(name.data(), kLongNameLength);
}
QString ModelNameEntry::nameText() const {
    return platform::FromCp1252(nameBytes());
}
QByteArray ArticleTitleEntry::titleBytes() const {
    return UpToNul(title.data(), kArticleTitleLength);
}
QString ArticleTitleEntry::titleText() const {
    return platform::FromCp1252(titleBytes());
}

int CompareNamesNoCase(const char* a, const char* b, int width) {
    for (int i = 0; i < width; ++i) {
        const unsigned char left = LowerAscii(a[i]);
        const unsigned char right = LowerAscii(b[i]);
        // At the end of the shorter name its NUL meets a character: "F" sorts before "F-150"
        // because 0 is less than '-'.
        if (left != right) return left < right ? -1 : 1;
        // Both names end here, so leftover bytes after the NUL do not count.
        if (left == 0) return 0;
    }
    return 0;
}

void FreeVehicleLists() {
    Release(g_pYearList);
    Release(g_pMakeList);
    Release(g_pModelList);
    Release(g_pGroupModelList);
    Release(g_pCategoryList);
    Release(g_pSectionList);
    FreeLargeArticleList();
    Release(g_pArticleList);
}
