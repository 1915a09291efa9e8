// In a folder the layers do not name: the check must name it.
#pragma once
