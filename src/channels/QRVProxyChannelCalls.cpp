#include "channels/QRVProxyChannelCalls.h"

namespace QRVProxy {

std::optional<JavaMemberRow> GameLoginFinishCallOf(GameLoginFinishCall call)
{
    using namespace ChannelCalls;
    switch (call) {
        case GameLoginFinishCall::RoleAndServer: return kGameLoginRoleAndServer.Row();
        case GameLoginFinishCall::RoleNameAndId: return kGameLoginRoleNameAndId.Row();
        case GameLoginFinishCall::Passport: return kGameLoginPassport.Row();
        case GameLoginFinishCall::LoginWord: return kGameLoginWord.Row();
        default: return std::nullopt;
    }
}

std::optional<JavaMemberRow> ShareCallOf(ShareCall call)
{
    using namespace ChannelCalls;
    switch (call) {
        case ShareCall::Texts: return kShareTexts.Row();
        case ShareCall::TitleAndTexts: return kShareTitleAndTexts.Row();
        default: return std::nullopt;
    }
}

}  // namespace QRVProxy
