/*
 * Finds, creates and frees the shared glyph lists, keyed by image size.
 */
#include "GlyphCache.h"

#include "GlyphList.h"

#include <algorithm>
#include <memory>

TGlyphCache* SharedGlyphCache = nullptr;

TGlyphList* TGlyphCache::ListFor(int width, int height)
{
    for (auto it = knownLists_.rbegin(); it != knownLists_.rend(); ++it) {
        if ((*it)->Width() == width && (*it)->Height() == height)
            return *it;
    }
    // The unique_ptr keeps ownership until the list is registered, so a failing push_back does not
    // leak it.
    auto list = std::make_unique<TGlyphList>(width, height);
    knownLists_.push_back(list.get());
    return list.release();
}

void TGlyphCache::GiveBack(TGlyphList* list)
{
    if (!list || list->UsedCount() != 0)
        return;
    const auto it = std::find(knownLists_.begin(), knownLists_.end(), list);
    if (it != knownLists_.end())
        knownLists_.erase(it);
    delete list;
}
