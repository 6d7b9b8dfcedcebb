// GetIsInReviewState as it was before the library-call guard, in a library of
// its own: entry_bench reaches it as a game reaches the library's getter,
// through the loader, so that the two differ by the guard alone.
#include "bench/unguarded_getter.h"

#include "core/QRVProxyCore.h"

bool UnguardedIsInReviewState()
{
    return QRVProxy::Core()->InReviewState();
}
