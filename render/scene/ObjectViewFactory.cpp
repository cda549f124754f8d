/*
 * Maps an object's kind to a newly allocated view bound to that object and to the shared scene
 * context. One switch makes the whole choice, and the kind alone decides which concrete class the
 * object is cast to. Related kinds share a view class, sometimes told apart by an extra
 * constructor argument, and a few views get a random number when they are made. Both the object
 * and the context are passed by reference, so they must outlive the view.
 */
#include "render/scene/ObjectViewFactory.h"

#include "game/objects/creatures/Aphid.h"
#include "game/objects/props/Berry.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/creatures/BlobDrop.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/creatures/BugPart.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/DisplayStand.h"
#include "game/objects/props/Drop.h"
#include "game/objects/props/Dust.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/creatures/Flea.h"
#include "game/objects/devices/FloorHumidifier.h"
#include "game/objects/devices/FloorReel.h"
#include "game/objects/devices/FloorTube.h"
#include "game/objects/devices/Humidifier.h"
#include "game/objects/creatures/Fly.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/creatures/LarvaPart.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Puddle.h"
#include "game/objects/devices/RampLamp.h"
#include "game/objects/props/Stain.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/props/Vapor.h"
#include "game/objects/devices/Ventiduct.h"
#include "game/objects/devices/Ventipane.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "render/scene/views/CreatureViews.h"
#include "render/scene/views/DecalViews.h"
#include "render/scene/views/DeviceViews.h"
#include "render/scene/views/WormViews.h"

#include <cstdlib>

namespace Vermora::Render
{
// ParallaxLayerView casts an object's view to ObjectView without a check, so a view class returned
// from here should derive from ObjectView.
Game::IObjectView* ObjectViewFactory::CreateObjectView(Game::Object& object)
{
    using namespace Game;
    // The static_casts below are not checked at run time. A kind must therefore be reported only
    // by objects of the class named in its case, since a mismatch is undefined behaviour. A new
    // kind that should be visible needs its own case here.
    switch (object.GetKind())
    {
    case BLACKWORMHEAD:
    case GREENWORMHEAD:
    case REDWORMHEAD: return new WormHeadView(static_cast<WormHead&>(object), context);
    case WORMSEGMENT: return new WormSegmentView(static_cast<WormSegment&>(object), context);
    // Head and segment share one object class and one view class; the flag is true for the head
    // only.
    case LARVAHEAD: return new LarvaPartView(static_cast<LarvaPart&>(object), context, true);
    case LARVASEGMENT: return new LarvaPartView(static_cast<LarvaPart&>(object), context, false);
    case BERRY: return new BerryView(static_cast<Berry&>(object), context);
    case GREENAPHID:
    case REDAPHID:
    case WHITEAPHID: return new AphidView(static_cast<Aphid&>(object), context);
    // The draw from rand is 0 or 1 and is made once per view, so a view created again for the same
    // flea may get the other value. It also advances the process-wide rand sequence, which shifts
    // the results of later callers.
    case FLEA: return new FleaView(static_cast<Flea&>(object), context, std::rand() % 2);
    case FLY: return new FlyView(static_cast<Fly&>(object), context);
    case PUDDLE: return new PuddleView(static_cast<Puddle&>(object), context);
    case DROP: return new DropView(static_cast<Drop&>(object), context);
    // The last argument tells the egg colours apart: 2 for red, 1 for green, 0 for white.
    case REDEGG: return new EggView(static_cast<Egg&>(object), context, 2);
    case GREENEGG: return new EggView(static_cast<Egg&>(object), context, 1);
    case WHITEEGG: return new EggView(static_cast<Egg&>(object), context, 0);
    case GREENBUG:
    case REDBUG:
    case FIREBUG: return new BugView(static_cast<Bug&>(object), context);
    case GREENBUGHEAD: return new GreenBugHeadView(static_cast<BugPart&>(object), context);
    // A pointer to the sprite field is passed instead of its current id, so the view can pick up
    // an id that is loaded or changed after its creation.
    case GREENBUGBODY: return new GreenBugBodyView(static_cast<BugPart&>(object), context, &PreloadedSprites::green_bug_body);
    case REDBUGHEAD: return new RedBugHeadView(static_cast<BugPart&>(object), context);
    case REDBUGBODY: return new RedBugBodyView(static_cast<BugPart&>(object), context, &PreloadedSprites::red_bug_body);
    case FIREBUGHEAD: return new FireBugHeadView(static_cast<BugPart&>(object), context);
    // This body view takes no sprite field, unlike the green and red ones above.
    case FIREBUGBODY: return new FireBugBodyView(static_cast<BugPart&>(object), context);
    case BERRYROOT: return new BerryRootView(static_cast<BerryRoot&>(object), context);
    case VENTIPANE: return new VentipaneView(static_cast<Ventipane&>(object), context);
    case VENTIDUCT: return new VentiductView(static_cast<Ventiduct&>(object), context);
    // These six feeder kinds share one class and one view, while the trigger feeder has a view of
    // its own that takes the plain object.
    case REDBUGFEEDER:
    case GREENBUGFEEDER:
    case GREENAPHIDFEEDER:
    case REDAPHIDFEEDER:
    case WHITEAPHIDFEEDER:
    case FLEAFEEDER: return new FeederView(static_cast<Feeder&>(object), context);
    case TRIGGERFEEDER: return new TriggerFeederView(object, context);
    case LAMP: return new LampView(static_cast<Lamp&>(object), context);
    case LIGHT: return new LightView(static_cast<Light&>(object), context);
    case DISPLAY: return new DisplayView(static_cast<Display&>(object), context);
    case DISPLAYSTAND: return new DisplayStandView(static_cast<DisplayStand&>(object), context);
    case STAIN: return new StainView(static_cast<Stain&>(object), context);
    case RAMPLAMP: return new RampLampView(static_cast<RampLamp&>(object), context);
    case HUMIDIFIER: return new HumidifierView(static_cast<Humidifier&>(object), context);
    // The remainder by 4 gives 0 to 3, again fixed for the life of the view.
    case VAPOR: return new VaporView(static_cast<Vapor&>(object), context, std::rand() % 4);
    case TREE: return new TreeView(static_cast<Tree&>(object), context);
    case BLOB: return new BlobView(static_cast<Blob&>(object), context);
    case SPRAYER: return new SprayerView(object, context);
    case DUST: return new DustView(static_cast<Dust&>(object), context, std::rand() % 4);
    case FLOORREEL: return new FloorReelView(static_cast<FloorReel&>(object), context);
    case FLOORTUBE: return new FloorTubeView(static_cast<FloorTube&>(object), context);
    case FLOORHUMIDIFIER: return new FloorHumidifierView(static_cast<FloorHumidifier&>(object), context);
    case BLOBDROP: return new BlobDropView(static_cast<BlobDrop&>(object), context);
    // Callers must test for null before using the result. Handing that null to DestroyObjectView
    // is harmless, because deleting a null pointer does nothing.
    default: return nullptr;
    }
}
} // namespace Vermora::Render
