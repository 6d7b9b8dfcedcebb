#include "core/QRVProxyPayCheck.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "server/QRVProxyJson.h"

namespace QRVProxy {

namespace {

// A sign, digits and at most one '.', with a digit; what the number readers
// read whole. Anything else ("6.", "1.2.3", " 6", "1,000", "1e3") they would
// read in part or as 0.
bool IsPlainDecimal(const std::string& text, bool allowPoint)
{
    std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && allowPoint && !point && i + 1 < text.size()) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool Refuse(PayRefusal& refusal, const char* reason, const std::string& key, const std::string& value)
{
    refusal = {reason, key, value};
    return false;
}

// A price goes into the order as a whole int ("cash", "money") and into the
// channels' whole-RMB arguments, truncated: it must be at least 1 there.
bool CheckPrice(const QRVProxyParams& params, const std::string& key, float& price, PayRefusal& refusal)
{
    const std::string& text = params.GetParamRef(key);
    if (text.empty())
        return Refuse(refusal, "missing", key, text);
    if (!IsPlainDecimal(text, true))
        return Refuse(refusal, "unreadable", key, text);
    QRVProxyStringUtil::ParseString2Float(text, price);
    if (!std::isfinite(price))
        return Refuse(refusal, "not_finite", key, text);
    if (price < 0)
        return Refuse(refusal, "negative", key, text);
    if (price >= static_cast<float>(INT_MAX))
        return Refuse(refusal, "out_of_range", key, text);
    if (price < 1)
        return Refuse(refusal, "zero", key, text);
    return true;
}

bool CheckQuantity(const QRVProxyParams& params, int& quantity, PayRefusal& refusal)
{
    const std::string& key = kParamIapProductQuantity;
    const std::string& text = params.GetParamRef(key);
    if (text.empty())
        return Refuse(refusal, "missing", key, text);
    if (!IsPlainDecimal(text, false))
        return Refuse(refusal, "unreadable", key, text);
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    long long count = 0;
    const std::from_chars_result read = std::from_chars(begin, text.data() + text.size(), count);
    if (text[0] == '-' || (read.ec == std::errc() && count == 0))
        return Refuse(refusal, "not_positive", key, text);
    if (read.ec != std::errc() || count > INT_MAX)
        return Refuse(refusal, "out_of_range", key, text);
    quantity = static_cast<int>(count);
    return true;
}

}  // namespace

bool CheckPayParams(const QRVProxyParams& params, PayNumbers& numbers, PayRefusal& refusal)
{
    if (!CheckPrice(params, kParamIapProductPriceRmb, numbers.priceRmb, refusal) ||
        !CheckPrice(params, kParamIapProductPriceYuanbao, numbers.priceYuanbao, refusal))
        return false;
    if (params.GetParamRef(kParamIapProductId).empty())
        return Refuse(refusal, "missing", kParamIapProductId, "");
    return CheckQuantity(params, numbers.quantity, refusal);
}

void RefusePay(const PayRefusal& refusal)
{
    std::string line = "pay refused (" + refusal.reason + ")";
    if (!refusal.key.empty())
        line += ": \"" + refusal.key + "\" = \"" + refusal.value + "\"";
    AndroidLogError(line);
    Json::Value payload(Json::objectValue);
    payload["reason"] = refusal.reason;
    payload["key"] = refusal.key;
    payload["value"] = refusal.value;
    Core()->OnProxyToGameEvent(kEventPayRefused, CompactJson(payload));
}

}  // namespace QRVProxy
