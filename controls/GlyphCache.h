#pragma once
// The program's glyph lists, at most one per image size, in the order they were made.
// The cache makes every list it registers (ListFor) and frees it (GiveBack, once no slot
// of it is in use); painters hold lists without owning them. Destroying the cache frees
// the registry but not the lists still in it: the painters destroy the cache only when
// it is empty.

#include <vector>

class TGlyphList;

class TGlyphCache {
public:
    TGlyphCache() = default;
    ~TGlyphCache() = default;
    TGlyphCache(const TGlyphCache&) = delete;
    TGlyphCache& operator=(const TGlyphCache&) = delete;

    const std::vector<TGlyphList*>& KnownLists() const { return knownLists_; }

    // The registered list of that size, searched from the last registered; else a new
    // one, registered at the end. Never null; a bad size fails with "Taille d'image
    // incorrecte" and registers nothing.
    TGlyphList* ListFor(int width, int height);
    // Frees the list when none of its slots is in use; a null list returns at once.
    void GiveBack(TGlyphList* list);
    bool IsEmpty() const { return knownLists_.empty(); }

private:
    std::vector<TGlyphList*> knownLists_;
};

// The program's one cache: null at start; the painters create and free it.
extern TGlyphCache* SharedGlyphCache;
