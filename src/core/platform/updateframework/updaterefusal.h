#pragma once

// Why an offered package was not installed, in the words the user is told: the feed's description
// of it was not fit to download, what came was not the size the feed announced, or it was not
// signed by the publisher's key.
enum class UpdateRefusal { NotDownloaded, NotTheAnnouncedSize, NotSigned };
