/*
 * Keeps the installed store in one file-wide pointer without owning it.
 */
#include "editor/widgets/DocumentStore.h"

namespace {
DocumentStore* g_store = nullptr;
}

DocumentStore::~DocumentStore()
{
    // A store already replaced leaves its successor installed.
    if (g_store == this)
        g_store = nullptr;
}

DocumentStore* DocumentStore::installed() { return g_store; }

void DocumentStore::install(DocumentStore* store) { g_store = store; }
