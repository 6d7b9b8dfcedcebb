/*
 * Checks QRVProxyParams, the map of text values that is passed to plugins and events, and
 * QRVProxyMissingKeys, which notes the keys that were asked for in one map but not found while it
 * exists.
 */
#include <gtest/gtest.h>

#include "core/QRVProxyMissingKeys.h"
#include "qrvproxysdk/QRVProxyUtil.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

TEST(Params, MissingKeyReadsEmptyAndLeavesMapUnchanged)
{
    QRVProxyParams params;
    EXPECT_EQ(params.GetParam("absent"), "");
    EXPECT_TRUE(params.IsEmpty());
}

TEST(Params, AddParamReplacesAndKeysAreCaseSensitive)
{
    QRVProxyParams params;
    params.AddParam("Name", "first");
    params.AddParam("Name", "second");
    params.AddParam("name", "lower");
    EXPECT_EQ(params.GetParam("Name"), "second");
    EXPECT_EQ(params.GetParam("name"), "lower");
    EXPECT_EQ(params.GetParam("NAME"), "");

    // The copy must own its entries, as the original is cleared before the copy is read.
    QRVProxyParams copy = params;
    params.Clear();
    EXPECT_TRUE(params.IsEmpty());
    EXPECT_EQ(copy.GetParam("Name"), "second");
}

TEST(Params, HeapMapsComeAndGoThroughTheFacade)
{
    QRVProxyParams* params = QRVProxyUtil::NewQRVProxyParams();
    ASSERT_NE(params, nullptr);
    params->AddParam("k", "v");
    QRVProxyUtil::ReleaseQRVProxyParams(params);
    // Releasing null has to be harmless.
    QRVProxyUtil::ReleaseQRVProxyParams(nullptr);
}

TEST(Params, MissingKeysAreThoseReadFromTheWatchedMapOnly)
{
    QRVProxy::QRVProxyParams watched;
    // Present with an empty value. GetParam returns "" for this key as it does for a missing one,
    // but only the missing one may be reported.
    watched.AddParam("given", "");
    QRVProxy::QRVProxyParams other;
    std::vector<std::string> keys;
    {
        QRVProxy::QRVProxyMissingKeys missing(watched);
        watched.GetParam("given");
        watched.GetParam("absent");
        // Asked for twice, listed once.
        watched.GetParam("absent");
        other.GetParam("elsewhere");
        watched.GetParam("later");
        // Copied out because the watch ends with this block.
        keys = missing.Keys();
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"absent", "later"}));
    // Without a watch nothing is recorded, and reading still works.
    EXPECT_EQ(watched.GetParam("absent"), "");
}
