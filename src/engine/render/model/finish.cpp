/*
 * Copies the finish handed down and replaces what the element itself states, so the finish it
 * starts from stays unchanged for its siblings.
 */
#include "engine/render/model/finish.h"

namespace engine {

Finish Finish::With(const XmlNode& xml) const {
    Finish finish = *this;
    if (const XmlAttribute* own = xml.Find("color")) finish.color = own;
    if (const XmlAttribute* own = xml.Find("top")) finish.top = own;
    xml.Read("gradient", finish.gradient);
    xml.Read("bands", finish.bands);
    // Comes before `glow` is read, so that an additive element glows fully unless it states its
    // own glow.
    if (xml.Read("blend", finish.blend) && finish.blend == Blend::Add) finish.glow = 1;
    xml.Read("glow", finish.glow);
    xml.Read("smooth", finish.smooth);
    xml.Read("vary", finish.vary);
    xml.Read("jitter", finish.jitter);
    xml.Read("twoSided", finish.twoSided);
    return finish;
}

}  // namespace engine
