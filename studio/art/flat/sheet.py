"""A contact sheet of the whole family in .preview/, each picture at the size the game shows it
on a light and a dark ground, so the set can be judged as one."""

from PIL import Image, ImageDraw

import families
import kit

# The scale each picture is usually shown at (most are drawn at their shown size).
SHOWN = {
    "hud/hud_btn_settings.png": 0.65,
    "hud/hud_btn_back.png": 0.8,
    "hud/hud_btn_close.png": 0.8,
    "hud/hud_btn_reset.png": 0.8,
    "hud/hud_btn_postcard.png": 0.8,
    "hud/hud_btn_camera.png": 0.8,
    "hud/hud_btn_hints.png": 0.8,
    "hud/hud_camera_count_bubble.png": 0.8,
    "hud/hud_satchel_closed.png": 0.8,
    "hud/hud_satchel_open.png": 0.8,
    "hud/hud_btn_postcard_large.png": 0.7,
    "buttons/btn_add.png": 0.5,
    "buttons/btn_share.png": 0.5,
    "buttons/btn_save.png": 0.5,
    "buttons/btn_trash.png": 0.5,
    "buttons/btn_slider_music.png": 0.8,
    "buttons/btn_slider_sound.png": 0.8,
    "buttons/btn_facebook.png": 0.6,
    "buttons/btn_twitter.png": 0.6,
    "buttons/btn_instagram.png": 0.6,
    "buttons/btn_youtube.png": 0.6,
    "buttons/btn_banner_other_games.png": 0.9,
    "buttons/btn_banner_other_games_click.png": 0.9,
    "buttons/btn_banner_other_games_no_text.png": 0.9,
    "objects_core/obj_main_menu_title.png": 0.6,
    "objects_core/star.png": 0.8,
    "objects_core/hand.png": 0.53,
    "objects_core/launch_logo.png": 0.6,
    "camera/obj_camera.png": 0.5,
}
WIDTH = 1800


def contact_sheet():
    names = sorted(name for name in families.PICTURES if name.endswith(".png"))
    tiles = []
    for name in names:
        picture = Image.open(kit.ASSETS / name).convert("RGBA")
        factor = SHOWN.get(name, 1.0)
        size = (max(1, int(picture.width * factor)), max(1, int(picture.height * factor)))
        tiles.append((name, picture.resize(size, Image.LANCZOS)))
    rows, row, x, row_height = [], [], 0, 0
    for name, tile in tiles:
        width = tile.width * 2 + 30
        if x + width > WIDTH and row:
            rows.append((row, row_height))
            row, x, row_height = [], 0, 0
        row.append((name, tile, x))
        x += width + 10
        row_height = max(row_height, tile.height + 40)
    rows.append((row, row_height))
    sheet = Image.new("RGB", (WIDTH, sum(height for _, height in rows) + 20), (40, 40, 40))
    drawing = ImageDraw.Draw(sheet)
    y = 10
    for row, height in rows:
        for name, tile, x in row:
            light = Image.new("RGB", (tile.width + 10, height - 20), (200, 196, 186))
            dark = Image.new("RGB", (tile.width + 10, height - 20), (30, 34, 40))
            sheet.paste(light, (x, y))
            sheet.paste(dark, (x + tile.width + 20, y))
            sheet.paste(tile, (x + 5, y + 5), tile)
            sheet.paste(tile, (x + tile.width + 25, y + 5), tile)
            drawing.text((x, y + height - 18), name.split("/")[-1], fill=(230, 230, 230))
        y += height
    out = kit.ROOT / ".preview" / "contact_sheet.png"
    out.parent.mkdir(exist_ok=True)
    sheet.save(out)
    return out
