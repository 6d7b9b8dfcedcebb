package com.tavixsdk.pt3816;

/** The product record the plugin fills by field name. */
public class ProductInfo {
    public String strMac;
    public String strImei;
    public String strOrderId;
    public String strChannel;
    public String strServerId;
    public String strProductId;
    public String strProductName;
    public String strPrivateStr;
    public int nMoney;
    public int nCount;

    @Override
    public String toString() {
        return strMac + "|" + strImei + "|" + strOrderId + "|" + strChannel + "|" + strServerId + "|" + strProductId
                + "|" + strProductName + "|" + strPrivateStr + "|" + nMoney + "|" + nCount;
    }
}
