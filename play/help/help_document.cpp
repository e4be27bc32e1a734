#include "play/help/help_document.h"

namespace help {

namespace {
using enum HelpStyle;

constexpr HelpLine kDocument[] = {
    {title, "ZAPPOLO!!  ヘルプ / Help"},
    {gap, ""},
    {body, "公衆トイレの中を、部屋から部屋へ男を進めるゲームです。"},
    {body, "右から歩いてくる敵を突き飛ばして点を取り、空いた個室に隠れてかわします。"},
    {body, "敵にぶつかると残りが一人減ります。右端まで行くと次の部屋へ進みます。"},
    {body, "Steer a man through a public toilet block, room by room. Lunge to knock"},
    {body, "away the enemies walking in from the right, or hide in a free stall."},
    {body, "An enemy that walks into you costs a life; the right edge leads on."},
    {gap, ""},
    {heading, "タイトル画面 / Title screen"},
    {body, "「楽にはじめる」敵5人 / easy, five enemies"},
    {body, "「厳しくはじめる」敵9人 / hard, nine enemies"},
    {body, "Space・Enter: 選んだボタンを押す / press the chosen button"},
    {body, "Tab: 次のボタン / next button    マウス: クリック / mouse: click"},
    {gap, ""},
    {heading, "ストーリー画面 / Story"},
    {body, "Skip: 物語をとばす / skip the story"},
    {gap, ""},
    {heading, "ステージ画面 / Stage"},
    {body, "← →: 歩く / walk           Z: 突き / lunge"},
    {body, "X: 個室に入る・出る / step into or out of a stall"},
    {body, "A: 一時停止・再開 / pause and resume"},
    {body, "ほかのキー: 止まる / any other key: stop walking"},
    {body, "黄色い帯の上でマウス / mouse over the yellow strip:"},
    {body, "  左右に動かす: 歩く向き / move left or right: steer"},
    {body, "  左ボタン: 突き / left button: lunge"},
    {body, "  右ボタン: 個室 / right button: stall in or out"},
    {body, "  中ボタン: 一時停止 / middle button: pause"},
    {body, "水色の帯をクリック: 一時停止・再開 / click the blue strip: pause"},
    {body, "ゲームパッド / gamepad: 十字 ← → 歩く, A = Z, B = X, Start = A"},
    {gap, ""},
    {heading, "結果画面 / Result"},
    {body, "やめる: ゲームを終える / quit the game"},
    {gap, ""},
    {body, "F1: このヘルプ / this help    Esc: 閉じる / close"},
    {body, "ヘルプを開いている間、ゲームは止まります。 / The game waits while the help is open."},
};
}  // namespace

std::span<const HelpLine> help_document() { return kDocument; }

}  // namespace help
