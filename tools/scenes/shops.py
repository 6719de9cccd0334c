"""Writes the two shops: content/scenes/WeaponsShop.json (seven weapons on a
carousel that stops at the last one, their buy and play buttons, the
out-of-cash panel) and shop.json (four boats on a carousel that wraps, their
button sets, the balance and the cash shop with its rewarded video).

Run from the repository root: python3 tools/scenes/shops.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenefile import write_scene  # noqa: E402
from shopparts import (balance, button_sets, menu_music, model, offer, panel, plain_button,  # noqa: E402
                       shop_controls, small_button, stage, title)
from ui import canvas, text  # noqa: E402

CAROUSEL_POS = [-1.8, 0.95, 0]  # left of the middle, beside the description panel

# Weapons in carousel order; button set n is the n-th row (the revolver has
# none). The last number is the model's size on the stand: each fits between
# the arrows, under the title.
WEAPONS = [
    ("Bow", "bow", "木弓", "安静而可靠，适合在远处猎杀。", "Bow", 2000, 0.9),
    ("Rifle", "rifle", "突击步枪", "射速快、弹匣大，能压制成群的敌人。", "Rifle", 4000, 1.1),
    ("Shotgun", "shotgun", "霰弹枪", "近距离威力巨大。", "Shotgun", 6000, 0.9),
    ("HuntingRifle", "huntingRifle", "猎枪", "射程远，一枪致命。", "HuntingRifle", 8000, 0.9),
    ("WoodenSpear", "woodenSpear", "木矛", "简单耐用的近战武器。", "WoodenSpear", 10000, 0.6),
    ("IronSpear", "ironSpear", "铁矛", "更锋利、更沉重的长矛。", "IrondSpear", 12000, 0.6),
    ("Revolver", "revolver", "左轮手枪", "免费赠送的防身武器，人人都有。", None, 0, 1.8),
]
WM, WS = "/WeaponManager", "/WeaponSelection"
W_DESC = "/Canvas/WeaponHolder/Descriptions/"


def weapons_shop():
    sets = button_sets([w[0] for w in WEAPONS[:6]], W_DESC)
    offers = [offer(name, label, words, price,
                    (WS, "WeaponSelection", "unlockWeapon" + op) if op else None,
                    (WM, "WeaponManager", "WeaponSelection"))
              for name, _mesh, label, words, op, price, _size in WEAPONS]
    for i, o in enumerate(offers):
        o["active"] = i == 0
    return {"objects": stage() + [
        menu_music(),
        {"name": "Weapons", "position": CAROUSEL_POS, "children": [
            model(name, "procedural:" + mesh, ["shopWeapon"], i == 0, scale=(size, size, size))
            for i, (name, mesh, _label, _words, _op, _price, size) in enumerate(WEAPONS)]},
        {"name": "WeaponManager", "components": [{"type": "WeaponManager", "fields": {
            "weapons": [f"/Weapons/{w[0]}" for w in WEAPONS],
            "descriptions": [W_DESC + w[0] for w in WEAPONS], "levelName": "shop"}}]},
        {"name": "WeaponSelection", "components": [{"type": "WeaponSelection", "fields": dict(
            {"plyerCash": "/Canvas/coins/Text", "outOfCash": "/Canvas/OutOfCash",
             "WeaponHolder": "/Canvas/WeaponHolder"}, **sets)}]},
        canvas([
            title("武器商店"),
            balance(),
            shop_controls("WeaponHolder", WM, "WeaponManager", offers, "backToMain",
                          ("ShopButton", "船只商店", "backToShop")),
            panel("OutOfCash", [
                text("Title", "钞票不足", font=44, anchor=(0.5, 1), pos=(0, -40), size=(600, 70)),
                text("Hint", "完成关卡或在船只商店观看视频可获得钞票。", font=28, pos=(0, 20), size=(640, 90)),
                small_button("BackButton", "返回", WS, "WeaponSelection", "backToSelection", pos=(-130, -130)),
                small_button("CashButton", "获取钞票", WM, "WeaponManager", "backToShop", pos=(130, -130)),
            ], active=False),
        ]),
    ]}


# Boats by vehicle number: the first hull in two paints, the second in white and red.
BOATS = [
    ("Boat1", "procedural:boat1", "shopHullRed", "烈焰快艇", "轻快灵活，新手的好伙伴。", 5000, "unlockVehicleONE"),
    ("Boat2", "procedural:boat1", "shopHullBlue", "深海快艇", "同样的船身，更沉稳的涂装。", 10000, "unlockVehicleTWO"),
    ("Boat3", "procedural:boat2", "shopHullWhite", "白色游艇", "宽大的船舱，坚固耐撞。", 15000, "unlockVehicleThird"),
    ("Boat4", "procedural:boat2", "shopHullRed", "红色游艇", "最强的引擎，最快的速度。", 25000, "unlockVehicleForth"),
]
SM, VL = "/SelectionManager", "/vehicleLockManager"
V_DESC = "/Canvas/TruckHolder/Descriptions/"


def vehicle_shop():
    sets = button_sets([b[0] for b in BOATS], V_DESC)
    offers = [offer(name, label, words, price, (VL, "vehicleLockManager", op),
                    (SM, "SelectionManager", "vehiclesSelection"), play_arg=number)
              for number, (name, _mesh, _paint, label, words, price, op) in enumerate(BOATS)]
    for i, o in enumerate(offers):
        o["active"] = i == 0
    return {"objects": stage() + [
        menu_music(),
        {"name": "Boats", "position": [-3.1, 0.3, 3], "children": [
            model(name, mesh, [paint, "shopDeck"], i == 0, rotation=(0, 120, 0), scale=(0.56, 0.56, 0.56))
            for i, (name, mesh, paint, *_rest) in enumerate(BOATS)]},
        {"name": "SelectionManager", "components": [{"type": "SelectionManager", "fields": {
            "vehicles": [f"/Boats/{b[0]}" for b in BOATS], "descriptions": [V_DESC + b[0] for b in BOATS],
            "boat2Texture": "/Boats/Boat3", "levelName": "levelSelection"}}]},
        {"name": "vehicleLockManager", "components": [{"type": "vehicleLockManager", "fields": dict(
            {"plyerCash": "/Canvas/coins/Text", "outOfCash": "/Canvas/Cash_Shop",
             "truckHolder": "/Canvas/TruckHolder"}, **sets)}]},
        canvas([
            title("船只商店"),
            shop_controls("TruckHolder", SM, "SelectionManager", offers, "backToMain",
                          ("WeaponsButton", "武器商店", "WeaponSelection")),
            balance([small_button("CashButton", "+", VL, "vehicleLockManager", "ShowOutOfCash",
                                  anchor=(1, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(64, 64))]),
            {"name": "Cash_Shop", "active": False, "children": [
                panel("Cash_Panel", [
                    text("Title", "钞票商店", font=44, anchor=(0.5, 1), pos=(0, -40), size=(600, 70)),
                    text("Hint", "观看一段视频即可获得2000钞票。", font=28, pos=(0, 20), size=(640, 90)),
                    plain_button("Vedio_Button", "观看视频", pos=(-130, -130)),
                    small_button("BackButton", "返回", VL, "vehicleLockManager", "backToSelection", pos=(130, -130)),
                ])]},
        ]),
    ]}


SCENES = {"WeaponsShop": weapons_shop, "shop": vehicle_shop}

if __name__ == "__main__":
    for scene_name, build in SCENES.items():
        write_scene(os.path.join("content", "scenes", scene_name + ".json"), build(), __file__)
