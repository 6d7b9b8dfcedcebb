-- The game, as far as the proxy sees it: one player's session, spoken to the
-- proxy through the module "LuaQRVProxyList" (the class table QRVProxyUtil)
-- alone. What a real engine would offer (HTTP, dialogs, a store on disk)
-- comes from the host's "sandbox" table.
local game = {}

-- The channel configuration a build of the game carries: the channel id is
-- also the plugin list, and its keys go to InitPluginsLua.
game.channels = {
    zol_android_xiaomi = {
        xiaomi_app_id = "2882303761517000001",
        xiaomi_app_key = "5711700000001",
    },
    zol_android_huawei = {
        huawei_app_id = "100860001",
        huawei_pay_id = "890086000102000001",
        huawei_private_fb_key = "sandbox-fb-key",
        huawei_pay_public_key = "sandbox-pay-public-key",
        huawei_pay_private_key = "sandbox-pay-private-key",
    },
    zol_android_4399 = {
        s4399_app_key = "sandbox-4399-app-key",
    },
}

local APP_NAME = "sandbox"
local SERVICE_PATH = "api"
local SERVER_ID = "7"
local ORIENTATION = 1
local PRODUCT = {
    iap_product_id = "gold_60",
    iap_product_name = "60 Gold",
    iap_product_price_rmb = "6",
    iap_product_price_yuanbao = "60",
    iap_product_quantity = "1",
}

-- The events the proxy raised during the current step, whether the proxy
-- asked the game server to verify the login and its answer, whether the
-- waiting view is up, and the payments an earlier session left open.
local heard = {}
local login_asked = false
local login_reply = nil
local waiting_shown = false
local pending_payments = nil

local function sorted_keys(fields)
    local keys = {}
    for key in pairs(fields) do
        keys[#keys + 1] = key
    end
    table.sort(keys)
    return keys
end

-- A parameter map from the library; the caller releases it.
local function new_params(fields)
    local params = QRVProxyUtil:NewQRVProxyParams()
    for _, key in ipairs(sorted_keys(fields)) do
        params:AddParam(key, fields[key])
    end
    return params
end

-- A vendor SDK may answer from a thread of its own: its results then reach
-- the game in a later frame, when the game loop lets the proxy run them.
local FRAMES_TO_WAIT = 50

local function wait_for(event)
    for _ = 1, FRAMES_TO_WAIT do
        if heard[event] then
            return true
        end
        sandbox.frame()
        QRVProxyUtil:RunPendingCallbacks()
    end
    return heard[event] == true
end

-- Events of an SDK that answers on the game's thread reach the game before
-- the call that caused them returns.
local function send(event, fields)
    fields = fields or {}
    local shown = {}
    for _, key in ipairs(sorted_keys(fields)) do
        shown[#shown + 1] = key .. "=" .. fields[key]
    end
    sandbox.sent(event, table.concat(shown, " "))
    heard = {}
    local params = new_params(fields)
    QRVProxyUtil:OnGameToProxyEventLua(event, params)
    QRVProxyUtil:ReleaseQRVProxyParams(params)
end

-- The host functions handed to InitLuaProxy.

local function get_string_sync(connection, url)
    local reply = sandbox.http_get(connection, url)
    -- The proxy only logs a login reply: the game takes it from here.
    if connection == "conn_http_login" then
        login_asked = true
        login_reply = reply
    end
    return reply
end

local function get_string_async(connection, url)
    get_string_sync(connection, url)
end

local function show_waiting(show)
    waiting_shown = show
    sandbox.host(show and "waiting view shown" or "waiting view hidden")
end

local function show_notification(text)
    sandbox.show("notification", text)
end

local function show_error_box(text)
    sandbox.show("error box", text)
end

local function on_proxy_event(event, data)
    sandbox.received(event, data)
    heard[event] = true
    if event == "event_pending_payments" then
        pending_payments = data
    end
end

local function write_value(key, value)
    sandbox.kv_write(key, value)
end

local function read_value(key)
    return sandbox.kv_read(key)
end

-- The account the game server made of the channel login, or nil and why not.
local function verified_account(asked, reply)
    if not asked then
        return nil, "the proxy did not ask the game server"
    end
    if reply == nil or reply == "" then
        return nil, "the game server did not answer"
    end
    local answer = sandbox.json(reply)
    if type(answer) ~= "table" then
        return nil, "the game server's answer is no JSON"
    end
    if answer.code ~= "0" or type(answer.obj) ~= "table" then
        return nil, "the game server refused: " .. tostring(answer.msg)
    end
    return answer.obj
end

local function init_proxy(channel, server)
    sandbox.game("InitLuaProxy for " .. channel .. ", game server " .. server)
    QRVProxyUtil:InitLuaProxy(server, "http://" .. server, APP_NAME, "", SERVICE_PATH,
        "sandbox-device-1", "02:00:00:00:00:01", "desktop", "1.0.0", channel, channel, ORIENTATION,
        get_string_sync, get_string_async, show_waiting, show_notification, show_error_box,
        nil, -- a sixth service the library accepts and never calls
        on_proxy_event, write_value, read_value)

    local fields = { PluginName = channel }
    local count = 0
    for key, value in pairs(game.channels[channel] or {}) do
        fields[key] = value
        count = count + 1
    end
    -- The keys are the channel's secrets: counted, not shown.
    sandbox.game("InitPluginsLua " .. channel .. " with " .. count .. " channel key" .. (count == 1 and "" or "s"))
    heard = {}
    local params = new_params(fields)
    QRVProxyUtil:InitPluginsLua(params)
    QRVProxyUtil:ReleaseQRVProxyParams(params)
    if not wait_for("event_init_finish") then
        sandbox.game("the channel SDK did not initialise")
    end
end

-- Payments that an earlier session started and never heard the end of: the
-- game server knows whether each order was paid and credits it; then the
-- game acknowledges the serial, and the library forgets it.
local function settle_pending_payments()
    if pending_payments == nil then
        return
    end
    for _, payment in ipairs(sandbox.json(pending_payments) or {}) do
        sandbox.game("order " .. payment.serial .. " (" .. payment.product_id .. " x" .. payment.quantity
            .. ") of an earlier session: the game server credits it if the channel confirmed it")
        if QRVProxyUtil:AcknowledgePendingPayment(payment.serial) then
            sandbox.game("acknowledged " .. payment.serial)
        end
    end
    pending_payments = nil
end

-- First the channel SDK logs the player in, then the proxy has the game
-- server verify that login.
local function login()
    send("event_login")
    if not wait_for("event_login_finish") then
        sandbox.game("the channel SDK did not log the player in; playing on as a guest")
        return { uid = "guest" }
    end
    login_asked, login_reply = false, nil
    send("event_login", { server_id = SERVER_ID })
    -- The game closes the waiting view the proxy opened for the request.
    if waiting_shown then
        show_waiting(false)
    end
    local account, why = verified_account(login_asked, login_reply)
    if account == nil then
        sandbox.game("login not verified: " .. why .. "; playing on as a guest")
        return { uid = "guest" }
    end
    QRVProxyUtil:SetPassport(account.passport or "")
    write_value("last_login", "uid " .. account.uid .. " on server " .. SERVER_ID)
    sandbox.game("logged in: uid " .. account.uid .. ", passport " .. tostring(account.passport))
    return account
end

local function buy(price_rmb)
    local product = {}
    for key, value in pairs(PRODUCT) do
        product[key] = value
    end
    product.iap_product_price_rmb = price_rmb or product.iap_product_price_rmb
    send("event_pay", product)
    if heard["event_pay_refused"] then
        sandbox.game("the proxy refused the payment; nothing was ordered or paid")
    elseif wait_for("event_cash_finish") then
        sandbox.game("paid: the server credits " .. PRODUCT.iap_product_name .. " when the channel confirms")
    else
        sandbox.game("no payment result from the channel")
    end
end

local function logout()
    send("event_logout")
    if wait_for("event_logout_finish") then
        sandbox.game("logged out; back to the title screen")
        QRVProxyUtil:Reset()
    end
end

-- host: { channel = channel id, server = "address:port" of the game server,
--         price_rmb = the price to pay instead of the product's, or nil }
function game.run(host)
    local last = read_value("last_login")
    sandbox.game(last ~= "" and ("last session on this device: " .. last) or "first session on this device")

    init_proxy(host.channel, host.server)
    settle_pending_payments()
    local account = login()
    send("event_enter_game", { server_id = SERVER_ID, role_id = "r-" .. account.uid, role_name = "Hero" })
    send("event_game_login_finish")
    buy(host.price_rmb)
    logout()
    QRVProxyUtil:DestroyProxy()
    sandbox.game("quit")
end

return game
