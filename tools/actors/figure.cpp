// Faces, battle figures, full figures and the keeper's bust: one drawing of
// a standing person in figure units (head top near y 0, feet at y 200, the
// body centred on x 0), scaled and cropped for each use.
#include "fig.h"

using figparts::Fig;

Canvas figure_picture(const Person& p, int w, int h, float height, int foot_gap, bool facing_left, float widen) {
  Painter pt(w, h);
  pt.set_xstretch(widen);
  const float s = height / 212.f;
  Fig f{pt, p, facing_left ? -1 : 0};
  f.brawn = widen > 1 ? 1.3f : 1;  // a widened figure is a foe: sturdier limbs
  f.ox = w / 2.f, f.oy = h - foot_gap - 200 * s, f.s = s, f.mirror = facing_left;
  f.draw();
  pt.outline(true);
  return pt.pic;
}

Canvas posed_picture(const Person& p, int w, int h, float height, float widen) {
  Painter pt(w, h);
  if (p.has("wings")) height *= 0.86f;  // room above the head for the wings
  pt.set_xstretch(widen);
  const float s = height / 212.f;
  Fig f{pt, p, -1};
  f.pose = true, f.turn = 4, f.widen_ = widen, f.brawn = 1.25f;
  // the weapon reaches forward: the body stands a little right of centre
  f.ox = w * 0.56f, f.oy = h - 1 - 200 * s, f.s = s;
  f.draw();
  pt.outline(true);
  pt.clip(0, 0, w, h);
  return pt.pic;
}

Canvas face_picture(const Person& p) {
  Painter pt(48, 48);
  // head and hair above, the neck and the outfit's shoulders below the chin
  const float s = 0.74f;
  Fig f{pt, p};
  f.face = true;
  f.ox = 24, f.oy = 0.5f + p.face_dy - 2 * s, f.s = s;
  f.draw();
  pt.outline(true);
  // the rim on the picture's own edges is not wanted: the face fills the cell
  return pt.pic;
}

Canvas bust_picture(const Person& p, int w, int h) {
  Painter pt(w, h);
  const float s = 1.45f;
  Fig f{pt, p};
  f.ox = w / 2.f, f.oy = 14 + 16 * s, f.s = s;
  f.draw();
  pt.outline(true);
  return pt.pic;
}
