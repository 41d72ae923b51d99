# The operations python3-secretstorage's own test suite runs on a Secret
# Service, one line of output each: "name: ok" or "name: what went wrong".
# The bus is the one DBUS_SESSION_BUS_ADDRESS names; the wallet is unlocked.
import time

import secretstorage
from secretstorage.exceptions import ItemNotFoundException

ATTRIBUTES = {'application': 'keldra-test', 'attribute': 'qwerty'}
NEW_ATTRIBUTES = {'application': 'keldra-test', 'newattribute': 'asdfgh'}


def check(name, operation):
    try:
        problem = operation()
    except Exception as error:  # any failure is reported by its name and text
        problem = '%s: %s' % (type(error).__name__, error)
    print('%s: %s' % (name, problem or 'ok'), flush=True)


def raises(exception, operation, *arguments):
    try:
        operation(*arguments)
    except exception:
        return None
    return 'no %s' % exception.__name__


def expect(seen, wanted):
    return None if seen == wanted else '%r instead of %r' % (seen, wanted)


connection = secretstorage.dbus_init()
collection = secretstorage.get_any_collection(connection)


def collection_label():
    old = collection.get_label()
    collection.set_label('Hello!')
    first = expect(collection.get_label(), 'Hello!')
    collection.set_label(old)
    return first or expect(collection.get_label(), old)


def empty_item():
    item = collection.create_item('', {}, b'')
    item.delete()


check('collection label', collection_label)
check('all collections', lambda: None if collection.get_label() in
      [c.get_label() for c in secretstorage.get_all_collections(connection)] else 'not listed')
check('default collection', lambda: expect(secretstorage.get_default_collection(connection).collection_path,
                                           collection.collection_path))
check('empty item', empty_item)

created = time.time()
item = collection.create_item('My item', ATTRIBUTES, b'pa$$word')
other = collection.create_item('My item', ATTRIBUTES, b'', content_type='data/null')


def attributes():
    problem = expect({k: item.get_attributes()[k] for k in ATTRIBUTES}, ATTRIBUTES)
    item.set_attributes(NEW_ATTRIBUTES)
    problem = problem or expect({k: item.get_attributes()[k] for k in NEW_ATTRIBUTES}, NEW_ATTRIBUTES)
    item.set_attributes(ATTRIBUTES)
    return problem


def label():
    problem = expect(item.get_label(), 'My item')
    item.set_label('Hello!')
    return problem or expect(item.get_label(), 'Hello!')


def secret():
    problem = expect(item.get_secret(), b'pa$$word')
    item.set_secret(b'newpa$$word')
    problem = problem or expect(item.get_secret(), b'newpa$$word')
    item.set_secret('test тест')
    problem = problem or expect(item.get_secret(), 'test тест'.encode())
    return problem or expect(other.get_secret(), b'')


check('items differ', lambda: None if item == item and item != other and other == other else 'equality')
check('searchable', lambda: None if item in collection.search_items(ATTRIBUTES) and
      item in secretstorage.search_items(connection, ATTRIBUTES) else 'not found')
check('in all items', lambda: None if item in collection.get_all_items() else 'not listed')
check('attributes', attributes)
check('label', label)
check('secret', secret)
check('content type', lambda: expect(item.get_secret_content_type(), 'text/plain'))
check('modified', lambda: None if abs(item.get_modified() - time.time()) < 30 else 'far from now')
check('created', lambda: None if abs(item.get_created() - created) < 30 else 'far from the creation')
check('unlock', item.unlock)
def delete():
    item.delete()
    other.delete()


check('delete', delete)
check('delete twice', lambda: raises(ItemNotFoundException, item.delete))
check('no such item', lambda: raises(ItemNotFoundException, secretstorage.Item, connection, '/not/existing/path'))
check('no such alias', lambda: raises(ItemNotFoundException, secretstorage.get_collection_by_alias, connection, 'non-existing-alias'))
connection.close()
