#include <gtest/gtest.h>

#include "core/QRVProxyUtil.h"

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
    QRVProxyUtil::ReleaseQRVProxyParams(nullptr);
}
