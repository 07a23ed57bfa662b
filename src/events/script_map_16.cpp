// The mithril mine: an early, optional visit. The miners at work, the
// foreman (an old friend of Karin's master, who once failed with her to
// crack the sleeping turtle's shell), a child who carries the lamp oil, the
// notice by the camp, and the deep gallery's door, shut: the old turtle
// sleeps behind it. The deep gallery's two chests are placed already; the
// door opens, and the turtle wakes, in a later chapter (slots and points
// below are kept for those beats).
#include <cstddef>
#include <iterator>

#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t FOREMAN = 1, CHILD = 2, NOTICE = 3, DEEP_DOOR = 4;
// Slot 5 is kept for the turtle (point M16_TURTLE) and 6 for the foreman
// at the door (point M16_BEFORE_DEEP_DOOR) of the later beats.
constexpr int32_t MINER_1 = 11;  // the six miners: 11..16
constexpr int32_t MINER_COUNT = 6;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32, EXIT_3 = 33;
constexpr int32_t CHEST_1 = 50, CHEST_2 = 51;

constexpr int32_t MAP_WORLD = 1, MAP_MINE = 16;
constexpr int32_t ITEM_MITHRIL_SWORD = 88, ITEM_MITHRIL_BRACER = 474;

// The miners, each with the lines of the story so far (last set row wins).
const Line MINER_REST_LINES[] = {
    {0, "こうふ「ひとやすみ　ちゅうだ。;ミスリルは　かるいが　ほるのは　おもい。;うでが　ぼうに　なっちまう。"},
    {FLAG_KINGS_BEATEN, "こうふ「みなみの　しんでんで　へんな　よにんぐみが;にげまわってる　らしいな。;こうざんに　こなきゃ　いいが。"},
    {FLAG_EVENING_ENDED, "こうふ「みなみの　みこさまの　まちか。;うたの　うまい　まちだと　きくよ。"},
};
const Line MINER_CART_LINES[] = {
    {0, "こうふ「トロッコは　レールの　うえだけ。;ひとは　レールの　よこを　あるくんだ。;ひかれても　しらないぞ。"},
    {FLAG_ORACLE_READ, "こうふ「しんでんの　かべが　ひかった？;こうざんの　いしも　ときどき　ひかるが;ありゃ　ただの　ミスリルだ。"},
};
const Line MINER_ORE_LINES[] = {
    {0, "こうふ「ここが　いちばん　いい　こうみゃくだ。;カーン、　カーン……;このおとが　すきで　こうふに　なった。"},
    {FLAG_KINGS_POSED, "こうふ「してんのう？　しらんなあ。;こうざんの　おうさまなら　おやかただ。"},
};
const Line MINER_WEST_LINES[] = {
    {0, "こうふ「ふういんの　よるから;おくで　ときどき　じめんが　ゆれる。;かめが　ねがえりを　うってるのさ。"},
    {FLAG_GUARDIAN_BEATEN, "こうふ「しんでんの　いしの　まもりが　たおれた？;あれも　かめと　おなじで;ずっと　ねてたんだろうな。"},
};
const Line MINER_CRYSTAL_LINES[] = {
    {0, "こうふ「この　あおい　すいしょうは;ランプを　ちかづけると　ひかるんだ。;……いや、　ほるのは　きんしだよ。"},
};
const Line MINER_EAST_LINES[] = {
    {0, "こうふ「ひがしの　あなは　ほりかけだ。;なにも　でやしない。;……でも　いつか　でると　しんじてる。"},
    {FLAG_EVENING_ENDED, "こうふ「ひがしの　あなから　すこし　ぎんいろが;みえて　きた！;ほら、　しんじて　みる　もんだろ。"},
};

const Line CHILD_LINES[] = {
    {0, "こども「ランプの　あぶら、　くばってるの！;あぶらが　きれると　まっくら。;まっくらだと　かめが　おきるって　ほんと？"},
    {FLAG_KINGS_BEATEN, "こども「よにんの　へんな　おうさまが;みちを　きいて　いったよ。;みなみの　みなと　だって。"},
    {FLAG_EVENING_ENDED, "こども「おねえちゃんたち、　とおくへ　いくの？;ランプの　あぶら、　わけて　あげる。;……うそ。　これは　こうざんの　ぶん。"},
};

const Line* const MINER_LINES[MINER_COUNT] = {MINER_REST_LINES,   MINER_CART_LINES,    MINER_ORE_LINES,
                                              MINER_WEST_LINES,   MINER_CRYSTAL_LINES, MINER_EAST_LINES};
const std::size_t MINER_LINE_COUNT[MINER_COUNT] = {
    std::size(MINER_REST_LINES), std::size(MINER_CART_LINES),    std::size(MINER_ORE_LINES),
    std::size(MINER_WEST_LINES), std::size(MINER_CRYSTAL_LINES), std::size(MINER_EAST_LINES)};
const MapPoint MINER_AT[MINER_COUNT] = {M16_MINER_REST, M16_MINER_CART,    M16_MINER_ORE,
                                        M16_MINER_WEST, M16_MINER_CRYSTAL, M16_MINER_EAST};

const char* latest_of(const Line* rows, std::size_t n) {
  const char* text = rows[0].text;
  for (std::size_t i = 0; i < n; ++i)
    if (rows[i].flag == 0 || flag(rows[i].flag)) text = rows[i].text;
  return text;
}

// The foreman: the mine, then Karin's master, then Karin's wish.
void foreman() {
  if (flag(FLAG_EVENING_KARIN)) {
    say({"おやかた「カリン、　かめを　わるって？;はっはっは、　ししょうと　おなじ　ことを　いう。",
         "おやかた「おくの　かめが　めを　さましたら;とびらを　あけて　やろう。;それまで　こぶしを　みがいて　おけ。"});
    return;
  }
  if (!flag(FLAG_KARIN_JOINED)) {
    say({"おやかた「ようこそ　ミスリルこうざんへ。;わしが　ここの　おやかただ。;おくの　とびらには　ちかよるな。"});
    return;
  }
  say({"おやかた「ようこそ　ミスリルこうざんへ。;……おや、　その　バンテージ。;まさか　カリンか！？",
       "カリン「おやかた！　ししょうの　ともだちの！;ひさしぶり！　……おなか　すいた！！",
       "おやかた「かわらんな。　おまえの　ししょうとは;むかし　おくの　かめの　こうらを;ふたりで　たたいた　なかだ。",
       "おやかた「ししょうの　こぶしでも　ひびひとつ;はいらなかった。　いまは　とびらを　しめて;そっと　ねかせて　ある。",
       "カリン「われない　こうらは　ない。;ししょうの　くちぐせ！;……いつか　あたしが　わる！！"});
}

}  // namespace

void script_map_16() {
  if (!on_map(MAP_MINE)) return;

  if (person(FOREMAN, M16_FOREMAN, SPRITE_FOREMAN, STANDS)) foreman();
  if (person(CHILD, M16_CHILD, SPRITE_BOY, WANDERS)) say({latest(CHILD_LINES)});
  for (int32_t i = 0; i < MINER_COUNT; ++i)
    if (person(MINER_1 + i, MINER_AT[i], SPRITE_MINER, i == 0 ? STANDS : WANDERS))
      say({latest_of(MINER_LINES[i], MINER_LINE_COUNT[i])});

  place_slot(NOTICE, M16_NOTICE.x, M16_NOTICE.y);
  configure_slot(NOTICE, CELL_NOTICE_BOARD, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == NOTICE)
    read_out({"はりがみが　ある。;『おくの　とびらの　さきは　たちいり　きんし。;ふるい　かめが　ねむっている。』;　　　　　　　　　　　　　　おやかた"});

  door_event(DEEP_DOOR, M16_DEEP_DOOR.x, M16_DEEP_DOOR.y, FLAG_DEEP_GALLERY_OPENED, FLAG_DEEP_GALLERY_OPENED,
             "ふるい　かめが　ねむっている……");

  chest_event(CHEST_1, M16_CHEST1010.x, M16_CHEST1010.y, ITEM_MITHRIL_SWORD, CHEST_MINE_1, CELL_CHEST_CLOSED,
              CELL_CHEST_OPEN, "ミスリルソード　を　てにいれた");
  chest_event(CHEST_2, M16_CHEST1011.x, M16_CHEST1011.y, ITEM_MITHRIL_BRACER, CHEST_MINE_2, CELL_CHEST_CLOSED,
              CELL_CHEST_OPEN, "ミスリルこて　を　てにいれた");

  warp_tile(EXIT_1, M16_EXIT1, MAP_WORLD, M1_MITHRIL_MINE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M16_EXIT2, MAP_WORLD, M1_MITHRIL_MINE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_3, M16_EXIT3, MAP_WORLD, M1_MITHRIL_MINE_ARRIVAL, FX_CLOSE, FX_JOIN);
}
