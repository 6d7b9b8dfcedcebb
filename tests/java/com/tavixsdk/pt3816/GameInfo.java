package com.tavixsdk.pt3816;

/** The game record the plugin fills by field name. */
public class GameInfo {
    public String strRoleId;
    public String strRoleName;
    public String strServerId;

    @Override
    public String toString() {
        return strRoleId + "|" + strRoleName + "|" + strServerId;
    }
}
