// The underground sanctum's entrance hall, below the underground town's deep
// stair: monks keep watch in the pillared hall, a vault in the west keeps an
// old chest (1016), and east the smith's apprentice minds the sealed forge
// passage. Once ザイラ's star-shard is in the party's hands (95), the
// apprentice sees it and opens the passage (97): a stair straight down to
// the smith's forge in the haven.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t MONK_1 = 1, MONK_2 = 2, MONK_3 = 3, APPRENTICE = 4, CHEST = 5, FORGE_DOOR = 6;
constexpr int32_t TOWN_STAIR = 31, HAVEN_STAIR = 32, FORGE_STAIR = 33;

constexpr int32_t MAP_TOWN = 26, MAP_HALL = 35, MAP_HAVEN = 36;
constexpr int32_t ITEM_SHINOBI_ROBE = 440;

const Line MONK_1_LINES[] = {
    {0, "そうりょ「ここは　ちていの　しんでん。;まよった　たましいを　みおくる;てらで　ございます。"},
    {FLAG_ABBOT_OPENS_STAIR, "そうりょ「いんじゅさまが　ぼちへの;かいだんを　ひらかれた。;……おきを　つけて。"},
    {FLAG_SOULS_GONE_HOME, "そうりょ「たましいたちが　かえって　いった。;この　てらの　つとめも;すこし　かるく　なりました。"},
};
const Line MONK_2_LINES[] = {
    {0, "そうりょ「ちかごろ　ぼちの　たましいが;へって　いくのです。;したの　ほうへ　のまれる　ように。"},
    {FLAG_DEATH_LORD_BEATEN, "そうりょ「しのおうが　たおれたと？;……あの　かたも　むかしは;みちあんないの　かみ　でした。"},
    {FLAG_SOULS_GONE_HOME, "そうりょ「ぼちが　しずかに　なりました。;さみしい　ような、　ほっとした;ような。"},
};
const Line MONK_3_LINES[] = {
    {0, "そうりょ「うえの　まちへの　いわは;わたしたちが　ほりました。;つるはしは　にがてですが。"},
    {FLAG_SOULS_GONE_HOME, "そうりょ「かぜあなを　のぼる　ひかり、;うえの　まちでも　みえたでしょうか。"},
    {FLAG_ZAIRA_DUEL, "そうりょ「かじやどのの　ひが　ひさしぶりに;はいりました。　てらじゅう;あたたかい。"},
};

void apprentice() {
  if (flag(FLAG_FORGE_PASSAGE_OPEN)) {
    say({"でし「ししょうは　かじばで;まってます！　かいだんを　おりて;まっすぐ　です！"});
    return;
  }
  if (flag(FLAG_ZAIRA_DUEL)) {
    face_party(APPRENTICE);
    tell({"でし「あっ！！　その　ひかり……;ほしの　かけら！？",
          "ミズハ「まかいの　きしが　くれたの。;おちた　ほしの　かけらだって！",
          "でし「ししょうが　ずっと　まってた;ほしの　かねです！！;かじばへの　みちを　あけます！"});
    flash();
    tell({"でしが　かじばの　とびらを　ひらいた！！"});
    set_flag(FLAG_FORGE_PASSAGE_OPEN);
    end_event();
    return;
  }
  say({"でし「この　さきは　かじばへの　ぬけみち。;ししょうの　ゆるしが　ないと;あけられないんです。",
       "でし「ししょうは　ほしの　かねを;まってるんです。　そらから;おちた　ほしの。"});
}

}  // namespace

void script_map_35() {
  if (!on_map(MAP_HALL)) return;

  if (person(MONK_1, M35_MONK1, SPRITE_MONK, STANDS)) say({latest(MONK_1_LINES)});
  if (person(MONK_2, M35_MONK2, SPRITE_MONK, STANDS)) say({latest(MONK_2_LINES)});
  if (person(MONK_3, M35_MONK3, SPRITE_MONK, WANDERS)) say({latest(MONK_3_LINES)});
  if (person(APPRENTICE, M35_APPRENTICE, SPRITE_APPRENTICE, STANDS)) apprentice();
  chest_event(CHEST, M35_CHEST.x, M35_CHEST.y, ITEM_SHINOBI_ROBE, CHEST_SANCTUM_HALL, CELL_CHEST_CLOSED,
              CELL_CHEST_OPEN, "しのびのころも　を　てにいれた");

  // The forge passage: shut until the apprentice opens it.
  if (flag(FLAG_FORGE_PASSAGE_OPEN)) {
    place_slot(FORGE_DOOR, M35_FORGE_DOOR.x, M35_FORGE_DOOR.y);
    configure_slot(FORGE_DOOR, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
    warp_tile(FORGE_STAIR, M35_FORGE_STAIR, MAP_HAVEN, M36_FROM_FORGE, FX_CLOSE, FX_OPEN);
  } else {
    place_slot(FORGE_DOOR, M35_FORGE_DOOR.x, M35_FORGE_DOOR.y);
    configure_slot(FORGE_DOOR, CELL_DOOR, TRIGGER_TALK, 0, 1, 0, 1);
    if (current_event == FORGE_DOOR) read_out({"かじばへの　とびら。;うちがわから　かぎが　かかっている。"});
  }

  warp_tile(TOWN_STAIR, M35_TOWN_STAIR, MAP_TOWN, M26_FROM_DEEP, FX_CLOSE, FX_OPEN);
  warp_tile(HAVEN_STAIR, M35_HAVEN_STAIR, MAP_HAVEN, M36_FROM_HALL, FX_CLOSE, FX_OPEN);
}
